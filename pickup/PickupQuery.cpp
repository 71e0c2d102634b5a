#include "PickupQuery.h"

#include "DatabaseSession.h"
#include "OrderRecord.h"
#include "TimestampText.h"


const ColumnTable &PickupListColumns()
{
    constexpr Qt::Alignment centre = Qt::AlignCenter;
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
    Q_ASSERT(columns.size() == PickupColumn::Count);
    return columns;
}

namespace {

QString equalTo(int field)
{
    return OrderColumn(field) + QStringLiteral("=?");
}

} // namespace

SqlStatement PickupQuerySql(const PickupFilter &f)
{
    using namespace OrderField;
    QStringList conditions{equalTo(Destination)};
    QVariantList values{f.destination};
    if (!f.receiver.isEmpty()) {
        conditions << equalTo(Receiver);
        values << f.receiver;
    }
    if (!f.number.isEmpty()) {
        conditions << equalTo(Number);
        values << f.number;
    }
    conditions << equalTo(PickupState) << OrderColumn(SavedAt) + QStringLiteral(" between ? and ?");
    values << f.state << DayStart(f.firstDay) << DayEnd(f.lastDay);
    return {QStringLiteral("SELECT ") + SelectList(PickupListColumns()) + QStringLiteral(" FROM TX_Order WHERE ")
                + conditions.join(QStringLiteral(" and ")),
            values};
}

bool QueryPickupList(DatabaseConnection &conn, const PickupFilter &filter, ResultTable *rows)
{
    *rows = ResultTable(PickupListColumns());
    return DatabaseSession(conn).QueryTable(PickupQuerySql(filter), rows, QStringLiteral("ID"));
}
