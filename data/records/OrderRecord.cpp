#include "OrderRecord.h"


const QStringList &OrderColumns()
{
    static const QStringList columns = QStringLiteral("KPRQ BH KPRY FW SHR SHRDH SHDZ GGMC JS HWZL FKFS YF BJJE DS DF "
                                                      "FHR FHRDH BZ WDATE YF1 DS1 DF1 ONOFF")
                                           .split(QLatin1Char(' '));
    Q_ASSERT(columns.size() == OrderField::Count);
    return columns;
}

QString OrderColumn(int field)
{
    return OrderColumns().value(field);
}

SqlStatement OrderInsertSql(const OrderRecord &entry, const QString &savedAt)
{
    const QStringList columns = OrderColumns().mid(0, OrderField::SavedAt + 1);
    QVariantList values;
    for (int field = 0; field < OrderField::EntryCount; ++field)
        values << entry.value(field);
    values << savedAt;
    const QStringList places(columns.size(), QStringLiteral("?"));
    return {QStringLiteral("INSERT INTO TX_Order(%1) VALUES(%2)")
                .arg(columns.join(QLatin1Char(',')), places.join(QLatin1Char(','))),
            values};
}
