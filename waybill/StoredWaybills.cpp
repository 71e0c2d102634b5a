/*
 * Queries, corrects and deletes waybills in TX_Order. Finding builds one SELECT from
 * StoredWaybillColumns and fills a ResultTable. A correction or deletion is packed into a
 * WaybillEdit and passed through changeOf. changeOf runs the edit with ChangeWithHistory and turns
 * the RowChange into a WaybillChange.
 */
#include "StoredWaybills.h"

#include "DatabaseSession.h"
#include "StatementText.h"
#include "TimestampText.h"

namespace {

WaybillChange changeOf(DatabaseConnection &conn, const WaybillEdit &edit)
{
    switch (ChangeWithHistory(conn, edit)) {
    case RowChange::Done: return WaybillChange::Done;
    case RowChange::NoRow: return WaybillChange::NotFound;
    case RowChange::Failed: break;
    }
    // Failed, and any value outside RowChange, count as Failed.
    return WaybillChange::Failed;
}

} // namespace

const ColumnTable &StoredWaybillColumns()
{
    constexpr Qt::Alignment centre = Qt::AlignHCenter;
    // Built once. The order must match ResultReceiverCell 0, ResultNumberCell 2 and ResultIdCell
    // 9, the last entry.
    static const ColumnTable columns{
        {OrderColumn(OrderField::Receiver), QStringLiteral("单位/姓名"), 100, centre, ColumnKind::Text},
        {OrderColumn(OrderField::GoodsName), QStringLiteral("货物名称"), 100, centre, ColumnKind::Text},
        {OrderColumn(OrderField::Number), QStringLiteral("编号"), 120, centre, ColumnKind::Text},
        {OrderColumn(OrderField::Pieces), QStringLiteral("件数"), 70, centre, ColumnKind::Count},
        {OrderColumn(OrderField::Freight), QStringLiteral("运费"), 70, centre, ColumnKind::Amount},
        {OrderColumn(OrderField::PayMethod), QStringLiteral("付款方式"), 90, centre, ColumnKind::Text},
        {OrderColumn(OrderField::Collected), QStringLiteral("代收货款"), 90, centre, ColumnKind::Amount},
        {OrderColumn(OrderField::Advanced), QStringLiteral("垫付货款"), 90, centre, ColumnKind::Amount},
        {OrderColumn(OrderField::Remarks), QStringLiteral("备注"), 150, centre, ColumnKind::Text},
        {QStringLiteral("ID"), QStringLiteral("ID"), 80, centre, ColumnKind::Count},
    };
    return columns;
}

bool FindStoredWaybills(DatabaseConnection &conn, const WaybillFilter &filter, ResultTable *rows)
{
    // Built once. The condition's three parameters are bound in order: destination, the start of
    // the first day and the end of the last day.
    static const QString text = QStringLiteral("SELECT ") + SelectList(StoredWaybillColumns())
        + QStringLiteral(" FROM TX_Order WHERE ") + DestinationAndPeriodCondition();
    const SqlStatement sql(text, {filter.destination, DayStart(filter.first), DayEnd(filter.last)});
    *rows = ResultTable(StoredWaybillColumns());
    return DatabaseSession(conn).QueryTable(sql, rows, QStringLiteral("ID"));
}

WaybillChange CorrectWaybill(DatabaseConnection &conn, int id, const OrderRecord &record, const HistoryActor &actor)
{
    // The change statement and the field list start empty and are filled below.
    WaybillEdit edit{id, HistoryCorrected, actor, {}, {}, record};
    QVariantList values;
    // One value per field from FirstCorrectable to LastCorrectable inclusive. This is in the same
    // order as the columns that mid takes, so the SET placeholders line up.
    for (int field = FirstCorrectable; field <= LastCorrectable; ++field) {
        values << record.value(field);
        edit.fields << field;
    }
    // Appended last, for the WHERE ID = ? placeholder.
    values << id;
    const QStringList columns = OrderColumns().mid(FirstCorrectable, LastCorrectable - FirstCorrectable + 1);
    edit.change = SqlStatement(UpdateText(QStringLiteral("TX_Order"), columns) + QStringLiteral(" WHERE ID = ?"), values);
    return changeOf(conn, edit);
}

WaybillChange DeleteWaybill(DatabaseConnection &conn, int id, const HistoryActor &actor)
{
    const SqlStatement sql(QStringLiteral("delete from TX_Order WHERE ID=?"), {id});
    // A deletion carries no field list and no record, only the statement.
    return changeOf(conn, {id, HistoryDeleted, actor, sql, {}, {}});
}
