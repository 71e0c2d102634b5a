/*
 * Builds the SQL pieces for storing waybills and for selecting them by destination and period.
 */
#include "OrderRecord.h"

#include "StatementText.h"

QString DestinationAndPeriodCondition()
{
    // This reads as FW=? and WDATE between ? and ?.
    return QStringLiteral("%1=? and %2 between ? and ?")
        .arg(OrderColumn(OrderField::Destination), OrderColumn(OrderField::SavedAt));
}

SqlStatement OrderInsertSql(const OrderRecord &entry, const QString &savedAt)
{
    QVariantList values;
    for (int field = 0; field < OrderField::EntryCount; ++field)
        values << entry.value(field);
    values << savedAt;
    // The 18 entry fields plus savedAt give 19 values, one for each column from Date to SavedAt.
    // Fields missing from a short entry bind as empty texts.
    return {InsertText(QStringLiteral("TX_Order"), OrderColumns().mid(0, OrderField::SavedAt + 1)), values};
}
