/*
 * Runs bound statements against a temporary depot for each store through the helpers below. Each
 * helper opens its own DatabaseConnection rather than using the depot. Tests seed TX_Client or
 * TX_Order through TempDepot::execute, then read back through customersNamed, customersLike or
 * waybillsBetween. MessageRecorder requires that no message box appears unless a test expects a
 * failure.
 */
#include "ConfigFile.h"
#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "HostileValues.h"
#include "MessageRecorder.h"
#include "ResultTable.h"
#include "SqlLike.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "TimestampText.h"

#include <QTest>

// Every statement form (insert, select, update, delete, like) with its values
// bound, on each store the tests reach: which rows a statement picks or
// changes, and what a value reads back as.

namespace {

// Second customer inserted beside the value under test; every change to that value must leave this
// row as it was.
const QString Other = QStringLiteral("other");

// Exact match on KHXM with the name bound as a parameter, so quotes or question marks in it count
// as text to match.
QStringList customersNamed(const QString &name)
{
    DatabaseConnection conn;
    QStringList found;
    QueryColumn(conn, {QStringLiteral("SELECT * FROM TX_Client where KHXM=?"), {name}}, QStringLiteral("KHXM"), &found);
    return found;
}

QStringList customersLike(const QString &pattern, bool anywhere)
{
    DatabaseConnection conn;
    DatabaseSession session(conn);
    // Both the condition and the pattern are built from the session's dialect, so the same query
    // text serves every store.
    const SqlDialect dialect = session.Dialect();
    QStringList found;
    session.QueryColumn({QStringLiteral("SELECT KHXM FROM TX_Client where ") + LikeCondition(dialect, QStringLiteral("KHXM")),
                         {anywhere ? ContainsPattern(dialect, pattern) : LikePattern(dialect, pattern)}},
                        QStringLiteral("KHXM"), &found);
    // Sorted so the expected lists can be written in one fixed order whatever row order the store
    // returns.
    found.sort();
    return found;
}

bool addCustomers(TempDepot &depot, const QStringList &names)
{
    SqlStatements inserts;
    for (const QString &name : names)
        inserts << SqlStatement(QStringLiteral("INSERT INTO TX_Client(KHXM,KHDH) VALUES(?,?)"), {name, name});
    return depot.execute(inserts);
}

QStringList waybillsBetween(const QDate &first, const QDate &last)
{
    DatabaseConnection conn;
    QStringList found;
    // Only waybills whose FW is 北京 count; DayStart and DayEnd widen the dates to 00:00:00 of first
    // and 23:59:59 of last, so BETWEEN covers both whole days.
    QueryColumn(conn,
                {QStringLiteral("SELECT BH FROM TX_Order where FW=? and WDATE between ? and ?"),
                 {QStringLiteral("北京"), DayStart(first), DayEnd(last)}},
                QStringLiteral("BH"), &found);
    found.sort();
    return found;
}

} // namespace

class TestBoundStatements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyStatementFormKeepsTheValue_data() { AddHostileValueRows(); }
    void everyStatementFormKeepsTheValue();
    void boundTextsLoseOnlyTheirNul_data();
    void boundTextsLoseOnlyTheirNul();
    void likePatternsPickTheirRows_data();
    void likePatternsPickTheirRows();
    void valuesStayLiteralWhateverTheServerSetting_data() { AddStoreRows(); }
    void valuesStayLiteralWhateverTheServerSetting();
    void queryTableFillsTheColumnsAndIds_data() { AddStoreRows(); }
    void queryTableFillsTheColumnsAndIds();
    void formatsDayBounds();
    void dayRangeCoversWholeDays_data() { AddStoreRows(); }
    void dayRangeCoversWholeDays();
};

void TestBoundStatements::everyStatementFormKeepsTheValue()
{
    QFETCH(QString, store);
    QFETCH(QString, value);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    // Reads are compared with StoredForm(value), not with value itself.
    QVERIFY(addCustomers(depot, {value, Other}));
    QCOMPARE(customersNamed(value), QStringList{StoredForm(value)});
    // The same value used as a pattern, over the whole text and then anywhere, still picks only
    // its own row.
    QCOMPARE(customersLike(value, false), QStringList{StoredForm(value)});
    QCOMPARE(customersLike(value, true), QStringList{StoredForm(value)});

    DatabaseConnection conn;
    // The row is found by KHDH, which still holds value, while KHXM is renamed and value is copied
    // into KHDZ for the deletes below.
    const QString changed = value + QStringLiteral("2");
    QCOMPARE(DatabaseSession(conn).Change({QStringLiteral("UPDATE TX_Client SET KHXM=?, KHDZ=? WHERE KHDH=?"),
                                           {changed, value, value}}),
             RowChange::Done);
    QCOMPARE(customersNamed(changed), QStringList{StoredForm(changed)});
    QCOMPARE(customersNamed(Other), QStringList{Other});
    QCOMPARE(DatabaseSession(conn).Change({QStringLiteral("DELETE FROM TX_Client WHERE KHDZ=?"), {value}}),
             RowChange::Done);
    // The first delete removed the row, so repeating it reports NoRow instead of Done.
    QCOMPARE(DatabaseSession(conn).Change({QStringLiteral("DELETE FROM TX_Client WHERE KHDZ=?"), {value}}),
             RowChange::NoRow);
    // Only Other remains, so neither the update nor the deletes touched the second customer.
    QCOMPARE(DepotRows(QStringLiteral("SELECT KHXM FROM TX_Client"), {QStringLiteral("KHXM")}),
             QList<QStringList>{{Other}});
    QCOMPARE(messages.count(), 0);
}

void TestBoundStatements::boundTextsLoseOnlyTheirNul_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("bound");
    // Each NUL is stripped from bound text and the other characters keep their order.
    QTest::newRow("NUL inside") << QVariant(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))
                                << QVariant(QStringLiteral("ab"));
    // Text made only of NULs binds as empty text, still a string.
    QTest::newRow("only NUL") << QVariant(QString(2, QChar(0))) << QVariant(QStringLiteral(""));
    QTest::newRow("text") << QVariant(QStringLiteral("O'Brien ?")) << QVariant(QStringLiteral("O'Brien ?"));
    // Non-text values pass through unchanged.
    QTest::newRow("number") << QVariant(42) << QVariant(42);
}

void TestBoundStatements::boundTextsLoseOnlyTheirNul()
{
    QFETCH(QVariant, value);
    QFETCH(QVariant, bound);
    QCOMPARE(BoundValue(value), bound);
    // The type is checked separately, since values that compare equal could still differ in type.
    QCOMPARE(BoundValue(value).typeId(), bound.typeId());
}

void TestBoundStatements::likePatternsPickTheirRows_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("anywhere");
    QTest::addColumn<QStringList>("found");
    for (const QString &store : StoreNames()) {
        // Latin letter case is ignored: "zhang" finds both "Zhang Wei" and "张 ZHANG".
        NewStoreRow("Latin letters in either case", store) << "zhang" << true << QStringList{"Zhang Wei", "张 ZHANG"};
        // Brackets are literal, so "[b]" is found only inside "a[b]c", not in "ab" or "abc".
        NewStoreRow("bracket stands for itself", store) << "[b]" << true << QStringList{"a[b]c"};
        NewStoreRow("backslash stands for itself", store) << "a\\b" << false << QStringList{"a\\b"};
        // Percent stays a wildcard, so "100%纯" also picks "100x纯".
        NewStoreRow("percent is a wildcard", store) << "100%纯" << false << QStringList{"100%纯", "100x纯"};
        // Underscore is exactly one character: "a[c" and "abc" match, while "a[b]c" and "ab" do
        // not.
        NewStoreRow("underscore is one character", store) << "a_c" << false << QStringList{"a[c", "abc"};
        NewStoreRow("no wildcard: the whole text", store) << "abc" << false << QStringList{"abc"};
    }
}

void TestBoundStatements::likePatternsPickTheirRows()
{
    QFETCH(QString, store);
    QFETCH(QString, pattern);
    QFETCH(bool, anywhere);
    QFETCH(QStringList, found);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    // One fixed set of names for every row of the table; each pattern must pick its expected
    // subset out of all of them.
    QVERIFY(addCustomers(depot, {"Zhang Wei", "张 ZHANG", "a[b]c", "a[c", "abc", "ab", "a\\b", "100%纯", "100x纯"}));
    QCOMPARE(customersLike(pattern, anywhere), found);
    QCOMPARE(messages.count(), 0);
}

void TestBoundStatements::valuesStayLiteralWhateverTheServerSetting()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    // Only PostgreSQL gets this server setting; the other stores run the same checks unchanged.
    if (depot.store() == TempDepot::Store::PostgreSQL) {
        // A server that would read a backslash as an escape.
        const QString database = ConfigFile::Read(ConfigFile::PostgreSQLSection, ConfigFile::DatabaseKey);
        QVERIFY(depot.execute({QStringLiteral("ALTER DATABASE %1 SET standard_conforming_strings = off").arg(database)}));
    }
    const QString tricky = QStringLiteral("O'Brien's \"货运\" \\ 行\\");
    QVERIFY(addCustomers(depot, {tricky, QStringLiteral("李四")}));
    // Quotes, backslashes and CJK text read back exactly as inserted.
    QCOMPARE(customersNamed(tricky), QStringList{tricky});
    // The always-true fragment, bound as a value, is only a name to match, and no customer has it.
    QCOMPARE(customersNamed(QStringLiteral("' or '1'='1")), QStringList());
    QCOMPARE(messages.count(), 0);
}

void TestBoundStatements::queryTableFillsTheColumnsAndIds()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    QVERIFY(addCustomers(depot, {QStringLiteral("甲"), QStringLiteral("乙")}));
    // Setting KHDZ to NULL lets the first column show how a database NULL lands in the table.
    QVERIFY(depot.execute({QStringLiteral("UPDATE TX_Client SET KHDZ=NULL")}));
    const QList<QStringList> ids =
        DepotRows(QStringLiteral("SELECT ID FROM TX_Client ORDER BY ID"), {QStringLiteral("ID")});
    QCOMPARE(ids.size(), 2);

    // Three columns: KHDZ, one with no field name, and KHXM.
    ResultTable table({{QStringLiteral("KHDZ"), QStringLiteral("地址")},
                       {QString(), QStringLiteral("空")},
                       {QStringLiteral("KHXM"), QStringLiteral("名称")}});
    // A stale row with id 7; only the two queried rows remain afterwards, so QueryTable clears it.
    table.Append(7, {QStringLiteral("kept")});
    DatabaseConnection conn;
    // ID is named as the id column, so each row's Id comes from TX_Client.ID.
    QVERIFY(QueryTable(conn, {QStringLiteral("SELECT * FROM TX_Client WHERE KHXM<>? ORDER BY ID"), {QStringLiteral("x")}},
                       &table, QStringLiteral("ID")));
    QCOMPARE(table.RowCount(), 2);
    // Both the NULL KHDZ and the column with no field name read as null QString.
    QCOMPARE(table.RowTexts(0), (QStringList{QString(), QString(), QStringLiteral("甲")}));
    QCOMPARE(table.Id(0), ids.at(0).at(0).toLongLong());
    QCOMPARE(table.RowTexts(1), (QStringList{QString(), QString(), QStringLiteral("乙")}));
    QCOMPARE(table.Id(1), ids.at(1).at(0).toLongLong());

    ResultTable withoutIds({{QStringLiteral("KHXM"), QStringLiteral("名称")}});
    QVERIFY(QueryTable(conn, QStringLiteral("SELECT KHXM FROM TX_Client ORDER BY ID"), &withoutIds));
    QCOMPARE(withoutIds.RowCount(), 2);
    // Without an id column, every Id is 0.
    QCOMPARE(withoutIds.Id(1), qint64(0));
    // A failing query returns false, empties the table and raises the one message counted below.
    QVERIFY(!QueryTable(conn, QStringLiteral("SELECT * FROM TX_Missing"), &withoutIds));
    QVERIFY(withoutIds.IsEmpty());
    QCOMPARE(messages.count(), 1);
}

void TestBoundStatements::formatsDayBounds()
{
    const QDate day(2026, 1, 5);
    QCOMPARE(DayStart(day), QStringLiteral("2026-01-05 00:00:00"));
    QCOMPARE(DayEnd(day), QStringLiteral("2026-01-05 23:59:59"));
    // Milliseconds are dropped and seconds kept.
    QCOMPARE(WaybillTimestamp(QDateTime(day, QTime(7, 8, 9, 999))), QStringLiteral("2026-01-05 07:08:09"));
}

void TestBoundStatements::dayRangeCoversWholeDays()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    const QString insert = QStringLiteral("INSERT INTO TX_Order(BH,FW,WDATE) VALUES(?,?,?)");
    const QString beijing = QStringLiteral("北京");
    // Rows sit one second either side of each day boundary, plus one inside the range under
    // another FW.
    QVERIFY(depot.execute({{insert, {"before", beijing, "2026-03-09 23:59:59"}},
                           {insert, {"first", beijing, "2026-03-10 00:00:00"}},
                           {insert, {"last", beijing, "2026-03-11 23:59:59"}},
                           {insert, {"after", beijing, "2026-03-12 00:00:00"}},
                           {insert, {"elsewhere", "上海", "2026-03-10 12:00:00"}}}));
    // 10 to 11 March takes 00:00:00 of the first day and 23:59:59 of the last, and leaves out the
    // rows one second outside.
    QCOMPARE(waybillsBetween(QDate(2026, 3, 10), QDate(2026, 3, 11)), (QStringList{"first", "last"}));
    // A range of a single day covers that whole day.
    QCOMPARE(waybillsBetween(QDate(2026, 3, 9), QDate(2026, 3, 9)), QStringList{"before"});
    QCOMPARE(waybillsBetween(QDate(2026, 3, 12), QDate(2026, 3, 12)), QStringList{"after"});
}

TOVIX_TEST_MAIN(TestBoundStatements)
#include "tst_BoundStatements.moc"
