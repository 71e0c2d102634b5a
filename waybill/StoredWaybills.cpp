#include "StoredWaybills.h"

#include "DatabaseSession.h"
#include "TimestampText.h"

namespace {

WaybillChange changeOf(DatabaseConnection &conn, const SqlStatement &sql)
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

bool FindStoredWaybills(DatabaseConnection &conn, const WaybillFilter &filter, ResultTable *rows)
{
    static const QString text = QStringLiteral("SELECT ") + SelectList(StoredWaybillColumns())
        + QStringLiteral(" FROM TX_Order WHERE FW=? and WDATE between ? and ?");
    const SqlStatement sql(text, {filter.destination, DayStart(filter.first), DayEnd(filter.last)});
    *rows = ResultTable(StoredWaybillColumns());
    return DatabaseSession(conn).QueryTable(sql, rows, QStringLiteral("ID"));
}

WaybillChange CorrectWaybill(DatabaseConnection &conn, int id, const OrderRecord &record)
{
    QStringList assignments;
    QVariantList values;
    for (int field = FirstCorrectable; field <= LastCorrectable; ++field) {
        assignments << OrderColumn(field) + QStringLiteral("=?");
        values << record.value(field);
    }
    values << id;
    return changeOf(conn, SqlStatement(QStringLiteral("UPDATE TX_Order SET %1 WHERE ID = ?")
                                           .arg(assignments.join(QLatin1Char(','))),
                                       values));
}

WaybillChange DeleteWaybill(DatabaseConnection &conn, int id)
{
    return changeOf(conn, SqlStatement(QStringLiteral("delete from TX_Order WHERE ID=?"), {id}));
}
