/*
 * Holds the fixed column order of TX_Order and builds the insert of a new waybill from a record
 * whose fields follow that order.
 */
#include "OrderRecord.h"

#include "SqlText.h"

const QStringList &OrderColumns()
{
    static const QStringList columns = QStringLiteral("KPRQ BH KPRY FW SHR SHRDH SHDZ GGMC JS HWZL FKFS YF BJJE DS DF "
                                                      "FHR FHRDH BZ WDATE YF1 DS1 DF1 ONOFF")
                                           .split(QLatin1Char(' '));
    // The names must stay in OrderField order, since fields are found by their position.
    Q_ASSERT(columns.size() == OrderField::Count);
    return columns;
}

QString OrderColumn(int field)
{
    return OrderColumns().value(field);
}

QString OrderInsertSql(const OrderRecord &entry, const QString &savedAt)
{
    // The columns run from the first field through SavedAt, and the values are the EntryCount
    // entry fields plus savedAt. Both lists line up only while SavedAt comes right after the last
    // entry field.
    const QStringList columns = OrderColumns().mid(0, OrderField::SavedAt + 1);
    QStringList values;
    for (int field = 0; field < OrderField::EntryCount; ++field)
        values << SqlQuoted(entry.value(field));
    values << SqlQuoted(savedAt);
    return QStringLiteral("INSERT INTO TX_Order(%1) VALUES(%2)")
        .arg(columns.join(QLatin1Char(',')), values.join(QLatin1Char(',')));
}
