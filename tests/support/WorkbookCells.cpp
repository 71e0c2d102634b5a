/*
 * Reads cells and number formats back from an xlsx package. UnzipPart pipes one part out of the
 * unzip program, and QXmlStreamReader walks that part's XML. A failed unzip gives empty bytes, so
 * ReadSheetCells then returns an empty map and NumberFormatOf returns -1.
 */
#include "WorkbookCells.h"

#include <QProcess>
#include <QXmlStreamReader>

QByteArray UnzipPart(const QString &packagePath, const QString &part)
{
    QProcess unzip;
    // unzip reads its part names as patterns: brackets must be escaped.
    QString pattern = part;
    pattern.replace(QLatin1Char('['), QLatin1String("[[]"));
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), packagePath, pattern});
    // The wait is thirty seconds at most, and a timeout or a non-zero exit gives an empty array
    // instead of partial output.
    if (!unzip.waitForFinished(30000) || unzip.exitCode() != 0)
        return {};
    return unzip.readAllStandardOutput();
}

QMap<QString, SheetCell> ReadSheetCells(const QString &packagePath, const QString &part)
{
    QMap<QString, SheetCell> cells;
    QXmlStreamReader xml(UnzipPart(packagePath, part));
    QString current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("c")) {
            current = xml.attributes().value(QLatin1String("r")).toString();
            // The value of a cell comes in t or v children after this. Those are appended under
            // the last c reference seen, so rich text made of several t runs is joined into one
            // string.
            cells[current] = {xml.attributes().value(QLatin1String("t")).toString(), QString(),
                              xml.attributes().value(QLatin1String("s")).toString()};
        } else if (xml.name() == QLatin1String("t") || xml.name() == QLatin1String("v")) {
            cells[current].text += xml.readElementText();
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(part), qPrintable(xml.errorString()));
    return cells;
}

int NumberFormatOf(const QString &packagePath, const QString &style)
{
    QXmlStreamReader xml(UnzipPart(packagePath, QStringLiteral("xl/styles.xml")));
    int index = -1;
    bool inCellFormats = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("cellXfs"))
            inCellFormats = true;
        // An xf element is counted only once cellXfs has opened, so xf lists before it are
        // skipped. With style "3", the fourth xf in cellXfs gives the number format.
        if (inCellFormats && xml.isStartElement() && xml.name() == QLatin1String("xf") && ++index == style.toInt())
            return xml.attributes().value(QLatin1String("numFmtId")).toInt();
    }
    return -1;
}
