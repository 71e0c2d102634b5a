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

bool FindStoredWaybills(DatabaseConnection &conn, const WaybillFilter &filter, QList<QStringList> *rows)
{
    const SqlStatement sql(QStringLiteral("SELECT ID,SHR,GGMC,BH,JS,YF,FKFS,DS,DF,BZ FROM TX_Order "
                                          "WHERE FW=? and WDATE between ? and ?"),
                           {filter.destination, DayStart(filter.first), DayEnd(filter.last)});
    const QStringList cells = QStringLiteral("SHR GGMC BH JS YF FKFS DS DF BZ ID").split(QLatin1Char(' '));
    return QueryRows(conn, sql, cells, rows);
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
