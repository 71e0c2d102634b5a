/*
 * Builds the random rows of a stress save, and reads back the save id and row count encoded in
 * each row's number.
 */
#include "StressRows.h"

#include <QDate>

namespace {

const QStringList &corpus()
{
    static const QStringList texts{
        QStringLiteral("张三"),
        QStringLiteral("北京市朝阳区建国路88号"),
        QStringLiteral("O'Brien"),
        QStringLiteral("' or '1'='1"),
        QStringLiteral("'); DROP TABLE TX_Order; --"),
        QStringLiteral("C:\\路径\\"),
        QStringLiteral("\\"),
        QStringLiteral("100%_折扣"),
        QStringLiteral("📦 包裹"),
        QStringLiteral("𠀀𪚥"),
        QStringLiteral("12.50"),
        QString(),
        QString(300, QChar(0x8D27)), // 货 × 300
    };
    return texts;
}

QString pick(QRandomGenerator &random)
{
    const QStringList &texts = corpus();
    // The index is drawn uniformly from 0 to size-1.
    return texts.at(int(random.bounded(quint32(texts.size()))));
}

} // namespace

QList<WaybillRow> MakeSaveRows(const QString &saveId, QRandomGenerator &random)
{
    // bounded(5) gives 0 to 4, so a save has 1 to 5 rows.
    const int count = 1 + int(random.bounded(5u));
    QList<WaybillRow> rows;
    for (int i = 0; i < count; ++i) {
        WaybillRow row;
        for (int field = 0; field < OrderField::EntryCount; ++field)
            row << pick(random);
        // The date and number overwrite the random texts drawn for those two fields.
        row[OrderField::Date] = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        // For save "W17.2-5", the first of 3 rows gets "W17.2-5-1/3".
        row[OrderField::Number] = QStringLiteral("%1-%2/%3").arg(saveId).arg(i + 1).arg(count);
        rows << row;
    }
    return rows;
}

QString SaveIdOfNumber(const QString &number)
{
    const int cut = number.lastIndexOf(QLatin1Char('-'));
    // Cuts at the last '-', so the hyphens inside the save id stay; no '-', or one at the start,
    // gives an empty id.
    return cut > 0 ? number.left(cut) : QString();
}

int RowCountOfNumber(const QString &number)
{
    const int slash = number.lastIndexOf(QLatin1Char('/'));
    bool ok = false;
    // The result is -1 also when there is no '/' or the text after it is no number.
    const int count = slash > 0 ? number.mid(slash + 1).toInt(&ok) : -1;
    return ok ? count : -1;
}
