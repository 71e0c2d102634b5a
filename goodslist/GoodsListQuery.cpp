#include "GoodsListQuery.h"

#include "DatabaseSession.h"
#include "SqlText.h"

namespace {

const QStringList &selectedColumns()
{
    static const QStringList columns =
        QStringLiteral("SHR GGMC BH JS YF FKFS DS DF BZ").split(QLatin1Char(' '));
    Q_ASSERT(columns.size() == GoodsListColumn::Count);
    return columns;
}

} // namespace

QString GoodsListSql(const QString &destination, const QDate &firstDay, const QDate &lastDay)
{
    return SqlFormat("SELECT SHR,GGMC,BH,JS,YF,FKFS,DS,DF,BZ FROM TX_Order WHERE FW='%s' and WDATE between '%s' and '%s'",
                     {destination, DayStart(firstDay), DayEnd(lastDay)});
}

bool QueryGoodsList(AdoConn &conn, const QString &destination, const QDate &firstDay, const QDate &lastDay,
                    QList<QStringList> *rows)
{
    return QueryRows(conn, GoodsListSql(destination, firstDay, lastDay), selectedColumns(), rows);
}
