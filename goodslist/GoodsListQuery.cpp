/*
 * Defines the goods list's nine window columns and the query that fills them. GoodsListSql builds
 * the statement from those columns' select list and a destination-and-period condition.
 * QueryGoodsList runs it into a ResultTable made of the same columns, so the selected fields and
 * the table's columns come from one list.
 */
#include "GoodsListQuery.h"

#include "DatabaseSession.h"
#include "OrderRecord.h"
#include "TimestampText.h"

const ColumnTable &GoodsListColumns()
{
    // In the window every column is centred; the report's alignments are set apart in
    // ReportColumns.
    constexpr Qt::Alignment centre = Qt::AlignCenter;
    static const ColumnTable columns{
        {OrderColumn(OrderField::Receiver), QStringLiteral("单位/姓名"), 100, centre, ColumnKind::Text},
        {OrderColumn(OrderField::GoodsName), QStringLiteral("货物名称"), 100, centre, ColumnKind::Text},
        {OrderColumn(OrderField::Number), QStringLiteral("编号"), 120, centre, ColumnKind::Text},
        {OrderColumn(OrderField::Pieces), QStringLiteral("件数"), 80, centre, ColumnKind::Count},
        {OrderColumn(OrderField::Freight), QStringLiteral("运费"), 80, centre, ColumnKind::Amount},
        {OrderColumn(OrderField::PayMethod), QStringLiteral("付款方式"), 100, centre, ColumnKind::Text},
        {OrderColumn(OrderField::Collected), QStringLiteral("代收货款"), 100, centre, ColumnKind::Amount},
        {OrderColumn(OrderField::Advanced), QStringLiteral("垫付货款"), 100, centre, ColumnKind::Amount},
        {OrderColumn(OrderField::Remarks), QStringLiteral("备注"), 150, centre, ColumnKind::Text},
    };
    // Checked only in debug builds; the totals and the report index columns by GoodsListColumn.
    Q_ASSERT(columns.size() == GoodsListColumn::Count);
    return columns;
}

SqlStatement GoodsListSql(const QString &destination, const QDate &firstDay, const QDate &lastDay)
{
    // Built once on the first call; only the bound values change. They must follow the condition's
    // placeholders: destination, period start, period end.
    static const QString text = QStringLiteral("SELECT ") + SelectList(GoodsListColumns())
        + QStringLiteral(" FROM TX_Order WHERE ") + DestinationAndPeriodCondition();
    // The start of the first day and the end of the last day take in both whole days.
    return {text, {destination, DayStart(firstDay), DayEnd(lastDay)}};
}

bool QueryGoodsList(DatabaseConnection &conn, const QString &destination, const QDate &firstDay, const QDate &lastDay,
                    ResultTable *rows)
{
    *rows = ResultTable(GoodsListColumns());
    return DatabaseSession(conn).QueryTable(GoodsListSql(destination, firstDay, lastDay), rows);
}
