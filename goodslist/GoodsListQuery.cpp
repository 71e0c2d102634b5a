#include "GoodsListQuery.h"

#include "DatabaseSession.h"
#include "TimestampText.h"

namespace {

const QStringList &selectedColumns()
{
    static const QStringList columns =
        QStringLiteral("SHR GGMC BH JS YF FKFS DS DF BZ").split(QLatin1Char(' '));
    Q_ASSERT(columns.size() == GoodsListColumn::Count);
    return columns;
}

} // namespace

SqlStatement GoodsListSql(const QString &destination, const QDate &firstDay, const QDate &lastDay)
{
    return {QStringLiteral("SELECT SHR,GGMC,BH,JS,YF,FKFS,DS,DF,BZ FROM TX_Order WHERE FW=? and WDATE between ? and ?"),
            {destination, DayStart(firstDay), DayEnd(lastDay)}};
}

bool QueryGoodsList(DatabaseConnection &conn, const QString &destination, const QDate &firstDay, const QDate &lastDay,
                    QList<QStringList> *rows)
{
    return QueryRows(conn, GoodsListSql(destination, firstDay, lastDay), selectedColumns(), rows);
}
