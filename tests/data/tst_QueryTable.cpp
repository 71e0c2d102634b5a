/*
 * Tests DatabaseSession::QueryTable on each store listed by AddStoreRows, using a depot opened by
 * TOVIX_OPEN_DEPOT. Rows are checked against QueryColumn's reading of the same destinations,
 * column by column, through the ColumnTable from siteColumns. A failing query must empty the
 * table, keep its columns and record one message.
 */
#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "MessageRecorder.h"
#include "ResultTable.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Positions of the three columns in siteColumns, used as column indexes in Text.
enum Column { Site, Unread, Id };

// A column read from the destinations, one the store does not fill, and the id.
ColumnTable siteColumns()
{
    return {{QStringLiteral("FWDD"), QStringLiteral("发往"), 80, Qt::AlignLeft, ColumnKind::Text},
            {QString(), QStringLiteral("备注"), 80, Qt::AlignLeft, ColumnKind::Text},
            {QStringLiteral("ID"), QStringLiteral("ID"), 40, Qt::AlignCenter, ColumnKind::Count}};
}

} // namespace

class TestQueryTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsEveryColumnByItsField_data() { AddStoreRows(); }
    void fillsEveryColumnByItsField();
    void failedQueryLeavesNoRows();
};

void TestQueryTable::fillsEveryColumnByItsField()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    DatabaseConnection conn;
    QStringList sites;
    // Reads the destinations separately so the table's texts have a reference in the same ID
    // order.
    QVERIFY(QueryColumn(conn, QStringLiteral("SELECT FWDD FROM TX_Site ORDER BY ID"), QStringLiteral("FWDD"), &sites));
    QVERIFY(sites.size() > 1);

    ResultTable table(siteColumns());
    // A leftover row, added before the query. The row-count check then shows that QueryTable
    // replaces old rows rather than appending to them.
    table.Append(99, {QStringLiteral("left over")});
    DatabaseSession session(conn);
    QVERIFY(session.QueryTable(QStringLiteral("SELECT ID,FWDD FROM TX_Site ORDER BY ID"), &table,
                               QStringLiteral("ID")));
    QCOMPARE(table.RowCount(), sites.size());
    const qint64 firstId = table.Id(0);
    qint64 previous = 0;
    for (int row = 0; row < table.RowCount(); ++row) {
        QCOMPARE(table.Text(row, Site), sites.at(row));
        QCOMPARE(table.Text(row, Unread), QString());
        // Ids must rise strictly, in step with ORDER BY ID, which shows they come from the named
        // ID field.
        QVERIFY(table.Id(row) > previous);
        // The ID column is also filled as text, from the same field.
        QCOMPARE(table.Text(row, Id), QString::number(table.Id(row)));
        previous = table.Id(row);
    }

    // Without an id field every row's id is 0.
    QVERIFY(session.QueryTable(QStringLiteral("SELECT ID,FWDD FROM TX_Site ORDER BY ID"), &table));
    QCOMPARE(table.RowCount(), sites.size());
    QCOMPARE(table.Id(0), 0);
    // Without an id field, the ID column's text is still read from the ID field; only the row id
    // becomes 0.
    QCOMPARE(table.Text(0, Id), QString::number(firstId));
    // No messages may be recorded by either query.
    QCOMPARE(messages.count(), 0);
}

void TestQueryTable::failedQueryLeavesNoRows()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    DatabaseConnection conn;
    ResultTable table(siteColumns());
    table.Append(1, {QStringLiteral("left over")});
    // TX_Missing does not exist in the depot, so the query must fail.
    QVERIFY(!DatabaseSession(conn).QueryTable(QStringLiteral("SELECT * FROM TX_Missing"), &table));
    QVERIFY(table.IsEmpty());
    // A failure clears the rows but keeps all three columns.
    QCOMPARE(table.ColumnCount(), 3);
    QCOMPARE(messages.count(), 1);
}

TOVIX_TEST_MAIN(TestQueryTable)
#include "tst_QueryTable.moc"
