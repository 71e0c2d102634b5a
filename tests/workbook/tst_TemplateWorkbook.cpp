/*
 * Tests MakeWorkbookFromTemplate and EscapeCellText against the two shipped templates and against
 * copies altered through ZipPackage. Each test fills rows into a TempDepot and reads the result
 * back with ReadSheetCells, UnzipPart and NumberFormatOf. Two tests also convert the result to CSV
 * with LibreOffice to see what a spreadsheet program makes of the cells. The checks cover kept
 * heading cells, the type and style of written cells, number columns, escaping, row order, refusal
 * of unusable input, and stopping through the progress callback.
 */
#include "ListedNumbers.h"
#include "NumberStyles.h"
#include "SheetCells.h"
#include "TempDepot.h"
#include "TemplateWorkbook.h"
#include "TestMain.h"
#include "WorkbookCells.h"
#include "ZipPackage.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Relative paths. newDepotHoldsBothTemplates checks that a depot holds files under both names.
const QString ListTemplate = QStringLiteral("Template/Listtemplate.xltx");
const QString TakeTemplate = QStringLiteral("Template/Taketemplate.xltx");
const QString SheetPart = QStringLiteral("xl/worksheets/sheet1.xml");

// Three rows of distinct texts "行r列c", with edge cases placed in them: a number-like text at the
// start, an empty cell, XML special characters with quotes and outer spaces, and a text shaped
// like an _xHHHH_ escape. columns must be at least 4, or rows[2][3] is out of range.
QList<QStringList> sampleRows(int columns)
{
    QList<QStringList> rows;
    for (int r = 0; r < 3; ++r) {
        QStringList cells;
        for (int c = 0; c < columns; ++c)
            cells << QStringLiteral("行%1列%2").arg(r).arg(c);
        rows << cells;
    }
    rows[0][0] = QStringLiteral("12.50");
    rows[1][1] = QString();
    rows[2][2] = QStringLiteral("  <&> \"引号\" ");
    rows[2][3] = QStringLiteral("_x0041_");
    return rows;
}

// The column is a single letter, so only columns below 26 work. The row is used as given. For
// example, (3, 8) gives "I3".
QString cellName(int row, int column)
{
    return QString(QChar(u'A' + column)) + QString::number(row);
}

// A copy of the template whose package the change was made to, in folder.
QString alteredTemplate(const QString &folder, const std::function<void(ZipPackage &)> &change)
{
    QFile file(ListTemplate);
    ZipPackage package;
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !package.Read(file.readAll(), &error))
        return {};
    change(package);
    QByteArray bytes;
    const QString path = QDir(folder).filePath(QStringLiteral("altered.xltx"));
    QFile out(path);
    if (!package.Write(&bytes, &error) || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        return {};
    return path;
}

void renameSheet(ZipPackage &package, const char *name)
{
    QByteArray workbook = package.Part(QStringLiteral("xl/workbook.xml"));
    // Every name="Sheet1" in workbook.xml is replaced. A workbook without one is left as it was.
    workbook.replace("name=\"Sheet1\"", QByteArray("name=\"") + name + "\"");
    package.SetPart(QStringLiteral("xl/workbook.xml"), workbook);
}

// Converts a workbook with LibreOffice to UTF-8 CSV lines, every text cell
// quoted (a number would stand bare).
QStringList convertedWithLibreOffice(const QString &workbook, const QString &folder)
{
    // A profile inside folder keeps this run apart from the user's own LibreOffice profile.
    QProcess office;
    office.setWorkingDirectory(folder);
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("-env:UserInstallation=file://%1/profile").arg(folder), QStringLiteral("--headless"),
                  QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,true"),
                  QStringLiteral("--outdir"), folder, workbook});
    // After three minutes without finishing, the result is an empty list.
    if (!office.waitForFinished(180000))
        return {};
    // LibreOffice names the CSV after the workbook's base name, in the output folder. When no CSV
    // exists, its standard error is returned as a single line, so the caller's line-count message
    // shows why.
    QFile csv(QDir(folder).filePath(QFileInfo(workbook).completeBaseName() + QStringLiteral(".csv")));
    if (!csv.open(QIODevice::ReadOnly))
        return {QString::fromLocal8Bit(office.readAllStandardError())};
    // Empty lines are dropped, so a trailing newline adds no line.
    return QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

class TestTemplateWorkbook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void newDepotHoldsBothTemplates();
    void fillsTheRowsBelowTheHeading_data();
    void fillsTheRowsBelowTheHeading();
    void spreadsheetProgramReadsEveryCellAsWritten();
    void numberColumnsHoldNumbersWhereTheTextReads();
    void textsThatXmlCannotCarryAreEscaped_data();
    void textsThatXmlCannotCarryAreEscaped();
    void findsTheSheetWhateverItsCase();
    void writesAmongTheTemplatesOwnRows();
    void refusesWhatItCannotUse_data();
    void refusesWhatItCannotUse();
    void stopsWhenAsked();
};

void TestTemplateWorkbook::newDepotHoldsBothTemplates()
{
    TempDepot depot;
    for (const QString &name : {ListTemplate, TakeTemplate}) {
        QFile file(depot.filePath(name));
        QVERIFY2(file.open(QIODevice::ReadWrite), qPrintable(name));
        QVERIFY(file.size() > 0);
        // The content types must declare a template, not a plain workbook.
        QVERIFY(UnzipPart(file.fileName(), QStringLiteral("[Content_Types].xml"))
                    .contains("spreadsheetml.template.main+xml"));
    }
}

void TestTemplateWorkbook::fillsTheRowsBelowTheHeading_data()
{
    QTest::addColumn<QString>("templateName");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("lastHeading");

    // The headings end in row firstRow - 1. "A4:I6" means three rows of 9 columns starting at row
    // 4.
    QTest::newRow("goods list: A4:I6") << ListTemplate << 4 << 9 << QStringLiteral("货物清单") << QStringLiteral("备注");
    QTest::newRow("pickup list: A3:N5") << TakeTemplate << 3 << 14 << QStringLiteral("提货清单")
                                        << QStringLiteral("是否取货");
}

void TestTemplateWorkbook::fillsTheRowsBelowTheHeading()
{
    QFETCH(QString, templateName);
    QFETCH(int, firstRow);
    QFETCH(int, columns);
    QFETCH(QString, title);
    QFETCH(QString, lastHeading);
    TempDepot depot;
    const QString output = depot.filePath(QStringLiteral("out.xlsx"));
    const QList<QStringList> rows = sampleRows(columns);
    QString error;
    QCOMPARE(MakeWorkbookFromTemplate(templateName, rows, firstRow, output, &error), WorkbookResult::Made);

    // before is read from the template itself, for comparison with the output.
    const QMap<QString, SheetCell> before = ReadSheetCells(templateName);
    const QMap<QString, SheetCell> after = ReadSheetCells(output);
    QCOMPARE(before.value(QStringLiteral("A1")).text, title);
    // The last heading sits at row firstRow - 1, last column. For the goods list, cellName(3, 8)
    // is "I3".
    QCOMPARE(before.value(cellName(firstRow - 1, columns - 1)).text, lastHeading);
    QMap<QString, SheetCell> written = after;
    // Every template cell must lie above firstRow and survive unchanged. Taking each one out of
    // written leaves only the new cells. mid(1) strips the single column letter.
    for (auto cell = before.cbegin(); cell != before.cend(); ++cell) {
        QVERIFY(cell.key().mid(1).toInt() < firstRow);
        QCOMPARE(written.take(cell.key()).text, cell.value().text);
    }
    // Exactly rows × columns new cells, e.g. 3 × 9 = 27, so the empty sample cell is still written
    // as a cell.
    QCOMPARE(written.size(), rows.size() * columns);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const SheetCell cell = written.value(cellName(firstRow + r, c));
            QCOMPARE(cell.type, QStringLiteral("inlineStr"));
            // As stored; the spreadsheet program's reading is checked below.
            QCOMPARE(cell.text, EscapeCellText(rows.at(r).at(c)));
            // Written cells take their column's bordered text format.
            QVERIFY(!cell.style.isEmpty());
        }
    }
    // The output's content type switches from template to workbook.
    QVERIFY(UnzipPart(output, QStringLiteral("[Content_Types].xml")).contains("spreadsheetml.sheet.main+xml"));
    // The dimension spans A1 to the last written cell, "A1:I6" for the goods list.
    QVERIFY(UnzipPart(output, SheetPart).contains(
        QStringLiteral("<dimension ref=\"A1:%1\"").arg(cellName(firstRow + 2, columns - 1)).toUtf8()));
}

void TestTemplateWorkbook::spreadsheetProgramReadsEveryCellAsWritten()
{
    TempDepot depot;
    const QString output = depot.filePath(QStringLiteral("goods.xlsx"));
    const QList<QStringList> rows = sampleRows(9);
    QString error;
    QCOMPARE(MakeWorkbookFromTemplate(ListTemplate, rows, 4, output, &error), WorkbookResult::Made);

    const QStringList lines = convertedWithLibreOffice(output, depot.path());
    // Three template rows come first (title, the row starting "发往：", headings), then the three
    // data rows.
    QVERIFY2(lines.size() == 6, qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY(lines.at(0).startsWith(QStringLiteral("\"货物清单\",")));
    QVERIFY(lines.at(2).startsWith(QStringLiteral("\"单位/姓名\",\"货物名称\",\"编号\"")));
    for (int r = 0; r < rows.size(); ++r) {
        QStringList quoted;
        // The expected CSV field is nothing for an empty cell. Any other cell is quoted with inner
        // quotes doubled, and spaces and "_x0041_" come back as written.
        for (QString cell : rows.at(r))
            quoted << (cell.isEmpty() ? cell : QLatin1Char('"') + cell.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"'));
        // "12.50" stays a text: as a number it would stand bare as 12.5.
        QCOMPARE(lines.at(3 + r), quoted.join(QLatin1Char(',')));
    }
}

void TestTemplateWorkbook::numberColumnsHoldNumbersWhereTheTextReads()
{
    TempDepot depot;
    const QString output = depot.filePath(QStringLiteral("goods.xlsx"));
    // "3", "1,500" and "12.5" sit in number columns and read as numbers. "3件" and "待定" do not, and
    // the empty cell stays empty. "12.50" is in column A, which has no number rule.
    const QList<QStringList> rows{{QStringLiteral("甲"), QStringLiteral("3"), QStringLiteral("1,500")},
                                  {QStringLiteral("乙"), QStringLiteral("3件"), QStringLiteral("待定")},
                                  {QStringLiteral("12.50"), QString(), QStringLiteral("12.5")}};
    SheetExtras extras;
    // Keys are zero-based column indexes: 1 is B, 2 is C.
    extras.numberColumns[1] = {ListedCount, NumberStyles::WholeNumber};
    extras.numberColumns[2] = {ListedAmount, NumberStyles::TwoDecimals};
    extras.fixedCells[QStringLiteral("B2")] = QStringLiteral("北京");
    QString error;
    // {} passes no progress callback.
    QCOMPARE(MakeWorkbookFromTemplate(ListTemplate, rows, 4, output, &error, {}, extras), WorkbookResult::Made);

    const QMap<QString, SheetCell> cells = ReadSheetCells(output);
    // Numbers are stored without a cell type, with the parsed value ("1,500" becomes "1500"), and
    // with a style carrying the column's format.
    for (const auto &[name, number, format] : {std::tuple{"B4", "3", NumberStyles::WholeNumber},
                                               std::tuple{"C4", "1500", NumberStyles::TwoDecimals},
                                               std::tuple{"C6", "12.5", NumberStyles::TwoDecimals}}) {
        const SheetCell cell = cells.value(QString::fromLatin1(name));
        QCOMPARE(cell.type, QString());
        QCOMPARE(cell.text, QString::fromLatin1(number));
        QCOMPARE(NumberFormatOf(output, cell.style), int(format));
    }
    // Texts in number columns, the empty B6 and column A all stay inline strings.
    for (const char *name : {"A4", "B5", "C5", "A6", "B6"})
        QCOMPARE(cells.value(QString::fromLatin1(name)).type, QStringLiteral("inlineStr"));
    // A number keeps its column's border; a text keeps its column's format.
    QVERIFY(UnzipPart(output, QStringLiteral("xl/styles.xml")).contains("<xf numFmtId=\"2\" fontId=\"0\" fillId=\"0\" borderId=\"1\""));
    // B5 holds text in a number column, so it takes the same text style as A4.
    QCOMPARE(cells.value(QStringLiteral("B5")).style, cells.value(QStringLiteral("A4")).style);
    QCOMPARE(cells.value(QStringLiteral("B2")).text, QStringLiteral("北京"));
    // The template's label beside the fixed cell is kept.
    QCOMPARE(cells.value(QStringLiteral("A2")).text, QStringLiteral("发往："));

    // Numbers stand bare, shown with their decimals; texts are quoted.
    const QStringList lines = convertedWithLibreOffice(output, depot.path());
    QVERIFY2(lines.size() == 6, qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY2(lines.at(1).startsWith(QStringLiteral("\"发往：\",\"北京\",")), qPrintable(lines.at(1)));
    // 3 stands bare, and 1500 is shown with two decimals.
    QVERIFY2(lines.at(3).startsWith(QStringLiteral("\"甲\",3,1500.00,")), qPrintable(lines.at(3)));
    QVERIFY2(lines.at(4).startsWith(QStringLiteral("\"乙\",\"3件\",\"待定\",")), qPrintable(lines.at(4)));
    // "12.50" in column A stays quoted text. B6 gives an empty field, and C6 is shown as 12.50.
    QVERIFY2(lines.at(5).startsWith(QStringLiteral("\"12.50\",,12.50,")), qPrintable(lines.at(5)));
}

void TestTemplateWorkbook::textsThatXmlCannotCarryAreEscaped_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");

    QTest::newRow("plain") << QStringLiteral("北京 12.50") << QStringLiteral("北京 12.50");
    // Characters XML cannot hold become _xHHHH_. Tab and line break are kept.
    QTest::newRow("control character") << QStringLiteral("a\u0001b") << QStringLiteral("a_x0001_b");
    QTest::newRow("tab and line break stay") << QStringLiteral("a\tb\nc") << QStringLiteral("a\tb\nc");
    // The underscore of an escape-shaped text is itself escaped as _x005F_, so it reads back as
    // written. Underscores outside that pattern are untouched.
    QTest::newRow("looks like an escape") << QStringLiteral("_x0041_") << QStringLiteral("_x005F_x0041_");
    QTest::newRow("underscores alone") << QStringLiteral("a_b_x") << QStringLiteral("a_b_x");
}

void TestTemplateWorkbook::textsThatXmlCannotCarryAreEscaped()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QCOMPARE(EscapeCellText(text), stored);
}

void TestTemplateWorkbook::findsTheSheetWhateverItsCase()
{
    TempDepot depot;
    // The sheet renamed to upper case must still be found.
    const QString path = alteredTemplate(depot.path(), [](ZipPackage &package) { renameSheet(package, "SHEET1"); });
    QVERIFY(!path.isEmpty());
    const QString output = depot.filePath(QStringLiteral("out.xlsx"));
    QString error;
    QCOMPARE(MakeWorkbookFromTemplate(path, sampleRows(9), 4, output, &error), WorkbookResult::Made);
    QCOMPARE(ReadSheetCells(output).value(QStringLiteral("A4")).text, QStringLiteral("12.50"));
}

void TestTemplateWorkbook::writesAmongTheTemplatesOwnRows()
{
    TempDepot depot;
    // A template with a formatted cell in the first list row and a footer below.
    const QString path = alteredTemplate(depot.path(), [](ZipPackage &package) {
        // Adds a styled number cell at B4, inside the list area, and a footer at row 10, below the
        // list rows 4 to 6.
        QByteArray sheet = package.Part(SheetPart);
        sheet.replace("</sheetData>", "<row r=\"4\"><c r=\"B4\" s=\"4\" t=\"n\"><v>7</v></c></row>"
                                      "<row r=\"10\"><c r=\"A10\" t=\"inlineStr\"><is><t>签收：</t></is></c></row>"
                                      "</sheetData>");
        package.SetPart(SheetPart, sheet);
    });
    QVERIFY(!path.isEmpty());
    const QString output = depot.filePath(QStringLiteral("out.xlsx"));
    QString error;
    QCOMPARE(MakeWorkbookFromTemplate(path, sampleRows(9), 4, output, &error), WorkbookResult::Made);

    const QMap<QString, SheetCell> cells = ReadSheetCells(output);
    // The template value is overwritten with text, but the cell keeps the template's own style "4"
    // rather than the column's format.
    QCOMPARE(cells.value(QStringLiteral("B4")).text, sampleRows(9).at(0).at(1));
    QCOMPARE(cells.value(QStringLiteral("B4")).type, QStringLiteral("inlineStr"));
    QCOMPARE(cells.value(QStringLiteral("B4")).style, QStringLiteral("4"));
    QCOMPARE(cells.value(QStringLiteral("A10")).text, QStringLiteral("签收："));
    // Spreadsheet programs want the rows, and the cells of a row, in order.
    QXmlStreamReader xml(UnzipPart(output, SheetPart));
    QStringList order;
    // Collects the r attribute of each row and cell in document order.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && (xml.name() == QLatin1String("row") || xml.name() == QLatin1String("c")))
            order << xml.attributes().value(QLatin1String("r")).toString();
    }
    const QStringList expectedStart{"1", "A1"};
    QCOMPARE(order.mid(0, 2), expectedStart);
    const qsizetype row4 = order.indexOf(QStringLiteral("4"));
    // Row 4 holds A4 to I4 once each and is followed directly by row 5, so B4 is not duplicated.
    QCOMPARE(order.mid(row4, 11), QStringLiteral("4 A4 B4 C4 D4 E4 F4 G4 H4 I4 5").split(QLatin1Char(' ')));
    // From row 6 to the end, the template's row 10 follows the last list row, and nothing else
    // comes after A10.
    QCOMPARE(order.mid(order.indexOf(QStringLiteral("6"))), QStringLiteral("6 A6 B6 C6 D6 E6 F6 G6 H6 I6 10 A10").split(QLatin1Char(' ')));
}

void TestTemplateWorkbook::refusesWhatItCannotUse_data()
{
    QTest::addColumn<QString>("templateKind");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("named");

    // named is the file the error must mention: the altered template, or the output path when its
    // folder is missing.
    QTest::newRow("no sheet1") << "renamed sheet" << "out.xlsx" << "altered.xltx";
    QTest::newRow("legacy binary template") << "not a zip" << "out.xlsx" << "altered.xltx";
    QTest::newRow("output folder missing") << "good" << "missing/out.xlsx" << "out.xlsx";
}

void TestTemplateWorkbook::refusesWhatItCannotUse()
{
    QFETCH(QString, templateKind);
    QFETCH(QString, output);
    QFETCH(QString, named);
    TempDepot depot;
    // The "good" row uses the depot's own copy of the template.
    QString templatePath = depot.filePath(ListTemplate);
    if (templateKind == QLatin1String("renamed sheet")) {
        templatePath = alteredTemplate(depot.path(), [](ZipPackage &package) { renameSheet(package, "货物"); });
    } else if (templateKind == QLatin1String("not a zip")) {
        templatePath = depot.filePath(QStringLiteral("altered.xltx"));
        QFile legacy(templatePath);
        QVERIFY(legacy.open(QIODevice::WriteOnly));
        // The file for the "not a zip" row, 512 bytes in all.
        legacy.write(QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(504, '\0'));
    }
    const QString outputPath = depot.filePath(output);
    QString error;
    QCOMPARE(MakeWorkbookFromTemplate(templatePath, sampleRows(9), 4, outputPath, &error), WorkbookResult::Failed);
    QVERIFY2(error.contains(named), qPrintable(error));
    // After a failure there is no output file and no .xlsx left in the depot folder.
    QVERIFY(!QFile::exists(outputPath));
    QCOMPARE(QDir(depot.path()).entryList({QStringLiteral("*.xlsx")}), QStringList());
}

void TestTemplateWorkbook::stopsWhenAsked()
{
    TempDepot depot;
    QList<QStringList> rows;
    // A thousand one-column rows give the callback many chances to be called.
    for (int i = 0; i < 1000; ++i)
        rows << QStringList{QString::number(i)};
    const QString output = depot.filePath(QStringLiteral("out.xlsx"));
    QString error;
    int calls = 0;
    // Returns true on the first call and false on the second, and that false answer must stop the
    // run with Stopped.
    const auto stopAtSecond = [&calls](int) { return ++calls < 2; };
    QCOMPARE(MakeWorkbookFromTemplate(ListTemplate, rows, 4, output, &error, stopAtSecond), WorkbookResult::Stopped);
    // A stopped run leaves no output file behind.
    QVERIFY(!QFile::exists(output));
}

TOVIX_TEST_MAIN(TestTemplateWorkbook)
#include "tst_TemplateWorkbook.moc"
