/*
 * Builds the pickup list's columns and the SELECT that fills them, then runs that query into a
 * ResultTable. PickupListColumns keeps one static table that the select list, the result table and
 * PickupColumn indexing all share. PickupQuerySql turns a PickupFilter into equality conditions
 * plus a saved-at range, adding values in the same order as the ? marks. QueryPickupList resets
 * the table to these columns before querying, so it never keeps rows from an earlier call.
 */
#include "PickupQuery.h"

#include "DatabaseSession.h"
#include "OrderRecord.h"
#include "StatementText.h"
#include "TimestampText.h"


const ColumnTable &PickupListColumns()
{
    constexpr Qt::Alignment centre = Qt::AlignCenter;
    // Built once, on the first call. Entries must stay in PickupColumn order, because the totals
    // and the window read cells by that index; the last entry, ID, is the column QueryPickupList
    // names to QueryTable.
    static const ColumnTable columns{
        {OrderColumn(OrderField::Receiver), QStringLiteral("单位/姓名"), 90, centre, ColumnKind::Text},
        {OrderColumn(OrderField::ReceiverPhone), QStringLiteral("联系电话"), 90, centre, ColumnKind::Text},
        {OrderColumn(OrderField::GoodsName), QStringLiteral("货物名称"), 90, centre, ColumnKind::Text},
        {OrderColumn(OrderField::Number), QStringLiteral("编号"), 120, centre, ColumnKind::Text},
        {OrderColumn(OrderField::Pieces), QStringLiteral("件数"), 70, centre, ColumnKind::Count},
        {OrderColumn(OrderField::Freight), QStringLiteral("运费"), 70, centre, ColumnKind::Amount},
        {OrderColumn(OrderField::FreightReceived), QStringLiteral("实收运费"), 90, centre, ColumnKind::Amount},
        {OrderColumn(OrderField::PayMethod), QStringLiteral("付款方式"), 90, centre, ColumnKind::Text},
        {OrderColumn(OrderField::Collected), QStringLiteral("代收货款"), 90, centre, ColumnKind::Amount},
        {OrderColumn(OrderField::CollectedReceived), QStringLiteral("实际代收"), 90, centre, ColumnKind::Amount},
        {OrderColumn(OrderField::Advanced), QStringLiteral("垫付货款"), 90, centre, ColumnKind::Amount},
        {OrderColumn(OrderField::AdvancedReceived), QStringLiteral("实际垫付"), 90, centre, ColumnKind::Amount},
        {OrderColumn(OrderField::Remarks), QStringLiteral("备注"), 150, centre, ColumnKind::Text},
        {OrderColumn(OrderField::PickupState), QStringLiteral("是否取货"), 90, centre, ColumnKind::Text},
        {QStringLiteral("ID"), QStringLiteral("ID"), 40, centre, ColumnKind::Count},
    };
    // Stops a debug build when a column is added here without a matching PickupColumn entry, or
    // the other way round.
    Q_ASSERT(columns.size() == PickupColumn::Count);
    return columns;
}

SqlStatement PickupQuerySql(const PickupFilter &f)
{
    using namespace OrderField;
    // Destination always takes part, so the WHERE has at least one equality even when receiver and
    // number are empty.
    QStringList equal{OrderColumn(Destination)};
    QVariantList values{f.destination};
    if (!f.receiver.isEmpty()) {
        equal << OrderColumn(Receiver);
        values << f.receiver;
    }
    if (!f.number.isEmpty()) {
        equal << OrderColumn(Number);
        values << f.number;
    }
    // Values must follow the column order: destination, then receiver and number if present, then
    // state, then the two bounds for the between. For example, if only a number is typed, the
    // values are {destination, number, state, start, end}.
    equal << OrderColumn(PickupState);
    values << f.state << DayStart(f.firstDay) << DayEnd(f.lastDay);
    return {QStringLiteral("SELECT %1 FROM TX_Order WHERE %2 and %3 between ? and ?")
                .arg(SelectList(PickupListColumns()), EqualityCondition(equal), OrderColumn(SavedAt)),
            values};
}

bool QueryPickupList(DatabaseConnection &conn, const PickupFilter &filter, ResultTable *rows)
{
    *rows = ResultTable(PickupListColumns());
    // rows is reset first, so the caller gets this column layout whatever the table held before.
    return DatabaseSession(conn).QueryTable(PickupQuerySql(filter), rows, QStringLiteral("ID"));
}
