#include "StoredWaybills.h"

#include "DatabaseSession.h"
#include "SqlText.h"

namespace {

WaybillChange changeOf(AdoConn &conn, const QString &sql)
{
    int changed = 0;
    if (!DatabaseSession(conn).Execute(sql, &changed))
        return WaybillChange::Failed;
    return changed > 0 ? WaybillChange::Done : WaybillChange::NotFound;
}

} // namespace

const ColumnTable &StoredWaybillColumns()
{
    constexpr Qt::Alignment centre = Qt::AlignHCenter;
    static const ColumnTable columns{
        {QStringLiteral("SHR"), QStringLiteral("单位/姓名"), 100, centre, ColumnKind::Text},
        {QStringLiteral("GGMC"), QStringLiteral("货物名称"), 100, centre, ColumnKind::Text},
        {QStringLiteral("BH"), QStringLiteral("编号"), 120, centre, ColumnKind::Text},
        {QStringLiteral("JS"), QStringLiteral("件数"), 70, centre, ColumnKind::Count},
        {QStringLiteral("YF"), QStringLiteral("运费"), 70, centre, ColumnKind::Amount},
        {QStringLiteral("FKFS"), QStringLiteral("付款方式"), 90, centre, ColumnKind::Text},
        {QStringLiteral("DS"), QStringLiteral("代收货款"), 90, centre, ColumnKind::Amount},
        {QStringLiteral("DF"), QStringLiteral("垫付货款"), 90, centre, ColumnKind::Amount},
        {QStringLiteral("BZ"), QStringLiteral("备注"), 150, centre, ColumnKind::Text},
        {QStringLiteral("ID"), QStringLiteral("ID"), 80, centre, ColumnKind::Count},
    };
    return columns;
}

bool FindStoredWaybills(AdoConn &conn, const WaybillFilter &filter, ResultTable *rows)
{
    static const QByteArray form = QByteArray("SELECT ") + SelectList(StoredWaybillColumns()).toLatin1()
        + QByteArray(" FROM TX_Order WHERE FW='%s' and WDATE between '%s' and '%s'");
    const QString sql =
        SqlFormat(form.constData(), {filter.destination, DayStart(filter.first), DayEnd(filter.last)});
    *rows = ResultTable(StoredWaybillColumns());
    return DatabaseSession(conn).QueryTable(sql, rows, QStringLiteral("ID"));
}

WaybillChange CorrectWaybill(AdoConn &conn, int id, const OrderRecord &record)
{
    QStringList assignments;
    for (int field = FirstCorrectable; field <= LastCorrectable; ++field)
        assignments << OrderColumn(field) + QLatin1Char('=') + SqlQuoted(record.value(field));
    const QString sql = QStringLiteral("UPDATE TX_Order SET %1 WHERE ID = %2")
                            .arg(assignments.join(QLatin1Char(',')))
                            .arg(id);
    return changeOf(conn, sql);
}

WaybillChange DeleteWaybill(AdoConn &conn, int id)
{
    return changeOf(conn, SqlFormat("delete from TX_Order WHERE ID=%d", {id}));
}
