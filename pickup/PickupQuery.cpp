#include "PickupQuery.h"

#include "DatabaseSession.h"
#include "TimestampText.h"


const ColumnTable &PickupListColumns()
{
    constexpr Qt::Alignment centre = Qt::AlignCenter;
    static const ColumnTable columns{
        {QStringLiteral("SHR"), QStringLiteral("单位/姓名"), 90, centre, ColumnKind::Text},
        {QStringLiteral("SHRDH"), QStringLiteral("联系电话"), 90, centre, ColumnKind::Text},
        {QStringLiteral("GGMC"), QStringLiteral("货物名称"), 90, centre, ColumnKind::Text},
        {QStringLiteral("BH"), QStringLiteral("编号"), 120, centre, ColumnKind::Text},
        {QStringLiteral("JS"), QStringLiteral("件数"), 70, centre, ColumnKind::Count},
        {QStringLiteral("YF"), QStringLiteral("运费"), 70, centre, ColumnKind::Amount},
        {QStringLiteral("YF1"), QStringLiteral("实收运费"), 90, centre, ColumnKind::Amount},
        {QStringLiteral("FKFS"), QStringLiteral("付款方式"), 90, centre, ColumnKind::Text},
        {QStringLiteral("DS"), QStringLiteral("代收货款"), 90, centre, ColumnKind::Amount},
        {QStringLiteral("DS1"), QStringLiteral("实际代收"), 90, centre, ColumnKind::Amount},
        {QStringLiteral("DF"), QStringLiteral("垫付货款"), 90, centre, ColumnKind::Amount},
        {QStringLiteral("DF1"), QStringLiteral("实际垫付"), 90, centre, ColumnKind::Amount},
        {QStringLiteral("BZ"), QStringLiteral("备注"), 150, centre, ColumnKind::Text},
        {QStringLiteral("ONOFF"), QStringLiteral("是否取货"), 90, centre, ColumnKind::Text},
        {QStringLiteral("ID"), QStringLiteral("ID"), 40, centre, ColumnKind::Count},
    };
    Q_ASSERT(columns.size() == PickupColumn::Count);
    return columns;
}

namespace {

// The statement of the list's columns for the destination and the condition.
QString pickupSelect(const char *condition)
{
    return QStringLiteral("SELECT ") + SelectList(PickupListColumns()) + QStringLiteral(" FROM TX_Order WHERE FW=? and ")
        + QLatin1String(condition);
}

} // namespace

SqlStatement PickupQuerySql(const PickupFilter &f)
{
    const QString from = DayStart(f.firstDay);
    const QString to = DayEnd(f.lastDay);
    const bool byReceiver = !f.receiver.isEmpty();
    const bool byNumber = !f.number.isEmpty();
    if (byReceiver && byNumber)
        return {pickupSelect(" SHR=? and  BH=? and ONOFF=?  and WDATE between ? and ?"),
                {f.destination, f.receiver, f.number, f.state, from, to}};
    if (byReceiver)
        return {pickupSelect(" SHR=? and ONOFF=?  and WDATE between ? and ?"),
                {f.destination, f.receiver, f.state, from, to}};
    if (byNumber)
        return {pickupSelect(" BH=? and ONOFF=?  and WDATE between ? and ?"),
                {f.destination, f.number, f.state, from, to}};
    return {pickupSelect("ONOFF=?  and WDATE between ? and ?"), {f.destination, f.state, from, to}};
}

bool QueryPickupList(DatabaseConnection &conn, const PickupFilter &filter, ResultTable *rows)
{
    *rows = ResultTable(PickupListColumns());
    return DatabaseSession(conn).QueryTable(PickupQuerySql(filter), rows, QStringLiteral("ID"));
}
