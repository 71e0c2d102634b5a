#include "PickupQuery.h"

#include "DatabaseSession.h"
#include "TimestampText.h"

// The start the four statement forms share; their doubled blanks are theirs.
#define PICKUP_SELECT "SELECT ID,SHR,SHRDH,GGMC,BH,JS,YF,YF1,FKFS,DS,DS1,DF,DF1,BZ,ONOFF FROM TX_Order WHERE FW=? and "

const QStringList &PickupListColumns()
{
    static const QStringList columns =
        QStringLiteral("SHR SHRDH GGMC BH JS YF YF1 FKFS DS DS1 DF DF1 BZ ONOFF ID").split(QLatin1Char(' '));
    Q_ASSERT(columns.size() == PickupColumn::Count);
    return columns;
}

SqlStatement PickupQuerySql(const PickupFilter &f)
{
    const QString from = DayStart(f.firstDay);
    const QString to = DayEnd(f.lastDay);
    const bool byReceiver = !f.receiver.isEmpty();
    const bool byNumber = !f.number.isEmpty();
    if (byReceiver && byNumber)
        return {QStringLiteral(PICKUP_SELECT " SHR=? and  BH=? and ONOFF=?  and WDATE between ? and ?"),
                {f.destination, f.receiver, f.number, f.state, from, to}};
    if (byReceiver)
        return {QStringLiteral(PICKUP_SELECT " SHR=? and ONOFF=?  and WDATE between ? and ?"),
                {f.destination, f.receiver, f.state, from, to}};
    if (byNumber)
        return {QStringLiteral(PICKUP_SELECT " BH=? and ONOFF=?  and WDATE between ? and ?"),
                {f.destination, f.number, f.state, from, to}};
    return {QStringLiteral(PICKUP_SELECT "ONOFF=?  and WDATE between ? and ?"), {f.destination, f.state, from, to}};
}

bool QueryPickupList(DatabaseConnection &conn, const PickupFilter &filter, QList<QStringList> *rows)
{
    return QueryRows(conn, PickupQuerySql(filter), PickupListColumns(), rows);
}
