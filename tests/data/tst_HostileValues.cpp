/*
 * Runs the shared data functions on each store with each hostile value from AddHostileValueRows.
 * Every case opens a depot for the store, acts through a DatabaseConnection and reads rows back
 * with DepotRows to compare against StoredForm(value). A MessageRecorder must end with no
 * messages, so any step that fails at run time also fails the case.
 */
#include "Accounts.h"
#include "Clients.h"
#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "HostileValues.h"
#include "MessageRecorder.h"
#include "OrderRecord.h"
#include "TempDepot.h"
#include "TestMain.h"

// Every statement form of the shared data functions, run with values a clerk
// might type by accident or on purpose: each value comes back exactly (NUL
// is dropped alike on every store, since PostgreSQL cannot hold it) and no
// statement touches a row it does not mean to.

namespace {

// The table name is spliced into the text, so only fixed names from this file belong here. Rows
// are counted by their ID.
int rowCount(const QString &table)
{
    return int(DepotRows(QStringLiteral("SELECT ID FROM %1").arg(table), {QStringLiteral("ID")}).size());
}

} // namespace

class TestHostileValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void waybillRoundTrips_data() { AddHostileValueRows(); }
    void waybillRoundTrips();
    void customerRoundTripsAndIsFoundAgain_data() { AddHostileValueRows(); }
    void customerRoundTripsAndIsFoundAgain();
    void accountCheckCannotBeTricked_data() { AddHostileValueRows(); }
    void accountCheckCannotBeTricked();
    // Only the store column is filled here, because the search values are fixed in the test.
    void likeSearchesKeepTheirWildcards_data() { AddStoreRows(); }
    void likeSearchesKeepTheirWildcards();
};

void TestHostileValues::waybillRoundTrips()
{
    QFETCH(QString, store);
    QFETCH(QString, value);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    OrderRecord entry;
    // Every entry field gets the same hostile value, so any column that is cut, escaped twice or
    // shifted shows up as a mismatch.
    for (int field = 0; field < OrderField::EntryCount; ++field)
        entry << value;
    DatabaseConnection conn;
    QVERIFY(ExecuteAll(conn, {OrderInsertSql(entry, value)}, Transaction::Together));

    // Columns up to and including SavedAt are compared.
    const QStringList columns = OrderColumns().mid(0, OrderField::SavedAt + 1);
    const QList<QStringList> rows = DepotRows(QStringLiteral("SELECT * FROM TX_Order"), columns);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first(), QStringList(columns.size(), StoredForm(value)));
    QCOMPARE(messages.count(), 0);
}

void TestHostileValues::customerRoundTripsAndIsFoundAgain()
{
    QFETCH(QString, store);
    QFETCH(QString, value);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    DatabaseConnection conn;
    const ClientEntry customer{value, value, value};
    // Recording the same customer twice must still leave exactly one row, and the hostile value
    // must then work as search text for both lookups.
    RecordClients(conn, customer, customer);
    RecordClients(conn, customer, customer);

    const QList<QStringList> rows = DepotRows(QStringLiteral("SELECT * FROM TX_Client"),
                                              {QStringLiteral("KHXM"), QStringLiteral("KHDH"), QStringLiteral("KHDZ")});
    QCOMPARE(rows, (QList<QStringList>{QStringList(3, StoredForm(value))}));
    QStringList phones;
    QVERIFY(ClientPhonesOf(conn, value, &phones));
    QCOMPARE(phones, QStringList{StoredForm(value)});
    QStringList names;
    QVERIFY(ClientNamesContaining(conn, value, &names));
    QCOMPARE(names, QStringList{StoredForm(value)});
    QCOMPARE(messages.count(), 0);
}

void TestHostileValues::accountCheckCannotBeTricked()
{
    QFETCH(QString, store);
    QFETCH(QString, value);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    DatabaseConnection conn;
    // A hostile password for the admin account, or hostile text as both name and password, must
    // give Wrong before any such account exists.
    QCOMPARE(FindAccount(conn, QStringLiteral("admin"), value), AccountCheck::Wrong);
    QCOMPARE(FindAccount(conn, value, value), AccountCheck::Wrong);

    QVERIFY(depot.execute({{QStringLiteral("INSERT INTO TX_Admin(YHZH,YHMM,YHMC) VALUES(?,?,?)"),
                            {value, value, value}}}));
    QCOMPARE(FindAccount(conn, value, value), AccountCheck::Found);
    QCOMPARE(UserName(conn, value), StoredForm(value));
    // Two rows means the account the depot already had plus the one inserted, so no statement
    // added or removed any others.
    QCOMPARE(rowCount(QStringLiteral("TX_Admin")), 2);
    QCOMPARE(messages.count(), 0);
}

void TestHostileValues::likeSearchesKeepTheirWildcards()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    DatabaseConnection conn;
    RecordClients(conn, {QStringLiteral("王五"), QStringLiteral("1"), QString()},
                  {QStringLiteral("王小五"), QStringLiteral("2"), QString()});

    QStringList found;
    // A bare % still acts as a wildcard and finds both names.
    QVERIFY(ClientNamesContaining(conn, QStringLiteral("%"), &found));
    QCOMPARE(found.size(), 2);
    // ClientPhonesOf matches the whole name. "王_" fits the two-character 王五 but not 王小五, while
    // "王%五" fits both.
    QVERIFY(ClientPhonesOf(conn, QStringLiteral("王_"), &found));
    QCOMPARE(found, QStringList{QStringLiteral("1")});
    QVERIFY(ClientPhonesOf(conn, QStringLiteral("王%五"), &found));
    QCOMPARE(found.size(), 2);
    QCOMPARE(messages.count(), 0);
}

TOVIX_TEST_MAIN(TestHostileValues)
#include "tst_HostileValues.moc"
