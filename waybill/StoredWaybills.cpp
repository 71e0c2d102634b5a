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

bool FindStoredWaybills(AdoConn &conn, const WaybillFilter &filter, QList<QStringList> *rows)
{
    const QString sql = SqlFormat("SELECT ID,SHR,GGMC,BH,JS,YF,FKFS,DS,DF,BZ FROM TX_Order "
                                  "WHERE FW='%s' and WDATE between '%s' and '%s'",
                                  {filter.destination, DayStart(filter.first), DayEnd(filter.last)});
    const QStringList cells = QStringLiteral("SHR GGMC BH JS YF FKFS DS DF BZ ID").split(QLatin1Char(' '));
    return QueryRows(conn, sql, cells, rows);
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
