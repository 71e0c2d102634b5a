/*
 * Runs each store's statements against a temporary depot on the store named in each data row, once
 * for each value from AddHostileValueRows. Each test checks that the value reads back in its
 * stored form and that only the intended rows change. Every test opens the depot with
 * TOVIX_OPEN_DEPOT, records messages and expects none at the end, so any message box counts as a
 * failure. rowCount taken before and after shows that deletes and updates touch one row only.
 */
#include "AccountStore.h"
#include "Clients.h"
#include "ClientStore.h"
#include "Company.h"
#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "GoodsListQuery.h"
#include "HostileValues.h"
#include "LookupLists.h"
#include "MessageRecorder.h"
#include "OrderById.h"
#include "PickupQuery.h"
#include "PickupStore.h"
#include "StoredWaybills.h"
#include "TempDepot.h"
#include "TestMain.h"

// Every statement form of the windows, run with values a clerk might type by
// accident or on purpose. Each value comes back exactly as typed (NUL is
// dropped alike on every store, since PostgreSQL cannot hold it), and each
// statement changes only the rows it means to:
//   lookup lists   add (with its duplicate check), load, delete by value
//   company        load, save (update without WHERE, or the first row)
//   accounts       add (with its check), load, change by ID, delete by account
//   customers      add (with its check by telephone), search by name and by
//                  telephone, change by ID, delete by ID
//   waybills       insert (the entry window's save), maintenance query, load
//                  by ID, correction, delete; goods list query; pickup query
//                  and pickup update

namespace {

// The waybills' save time falls on this day, and the queries below search from this day to the
// same day.
const QDate SaveDay(2026, 3, 1);

int rowCount(const QString &table)
{
    // Counts the rows of the table by selecting and reading only the ID column.
    return int(DepotRows(QStringLiteral("SELECT ID FROM %1").arg(table), {QStringLiteral("ID")}).size());
}

OrderRecord waybillOf(const QString &value)
{
    // The fields are filled from the value, and the number is then set to a fixed text.
    OrderRecord record(OrderField::EntryCount, value);
    record[OrderField::Number] = QStringLiteral("N-1");
    return record;
}

} // namespace

class TestHostileStatements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every data function adds the same rows, so each statement group sees the same store and
    // value pairs.
    void lookupLists_data() { AddHostileValueRows(); }
    void lookupLists();
    void company_data() { AddHostileValueRows(); }
    void company();
    void accounts_data() { AddHostileValueRows(); }
    void accounts();
    void customers_data() { AddHostileValueRows(); }
    void customers();
    void waybills_data() { AddHostileValueRows(); }
    void waybills();
};

void TestHostileStatements::lookupLists()
{
    QFETCH(QString, store);
    QFETCH(QString, value);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    DatabaseConnection conn;
    // The count taken first lets the test allow for rows the depot already holds.
    const int before = rowCount(QStringLiteral("TX_Site"));
    QCOMPARE(AddLookupValue(conn, Destinations, value), Insertion::Done);
    // A second add of the same value must be caught as a duplicate, so the duplicate check must
    // compare the value exactly.
    QCOMPARE(AddLookupValue(conn, Destinations, value), Insertion::Duplicate);
    QStringList values;
    QVERIFY(LoadLookupList(conn, Destinations, &values));
    // Exactly one loaded entry must equal the stored form, and the list must have grown by one.
    QCOMPARE(values.count(StoredForm(value)), 1);
    QCOMPARE(values.size(), before + 1);
    // Deleting by value must remove only this row, so the count returns to what it was.
    QCOMPARE(DeleteLookupValue(conn, Destinations, value), RowChange::Done);
    QCOMPARE(rowCount(QStringLiteral("TX_Site")), before);
    QCOMPARE(messages.count(), 0);
}

void TestHostileStatements::company()
{
    QFETCH(QString, store);
    QFETCH(QString, value);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    DatabaseConnection conn;
    QVERIFY(SaveCompany(conn, {value, value, value}));
    CompanyEntry company;
    QCOMPARE(LoadCompany(conn, &company), Presence::Found);
    QCOMPARE(company.name, StoredForm(value));
    QCOMPARE(company.phone, StoredForm(value));
    QCOMPARE(company.address, StoredForm(value));
    // A single row after the save shows that the save wrote the one company row rather than adding
    // another.
    QCOMPARE(rowCount(QStringLiteral("TX_Corp")), 1);
    QCOMPARE(messages.count(), 0);
}

void TestHostileStatements::accounts()
{
    QFETCH(QString, store);
    QFETCH(QString, value);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    DatabaseConnection conn;
    QCOMPARE(AddAccount(conn, {value, value, value}), Insertion::Done);
    // The same first field with other texts is refused, so the account check matches on the first
    // field.
    QCOMPARE(AddAccount(conn, {value, QStringLiteral("x"), QStringLiteral("x")}), Insertion::Duplicate);
    ResultTable rows;
    QVERIFY(LoadAccounts(conn, &rows));
    // Two rows are expected: the admin account the depot starts with, and the new account, which
    // loads last.
    QCOMPARE(rows.RowCount(), 2);
    const QStringList added = rows.RowTexts(rows.RowCount() - 1);
    QCOMPARE(added.mid(1), QStringList(3, StoredForm(value)));

    const QString changed = value + QStringLiteral("2");
    // Column 0 holds the ID, which is used to change the row.
    QCOMPARE(ChangeAccount(conn, added.first().toInt(), {changed, changed, changed}), RowChange::Done);
    QVERIFY(LoadAccounts(conn, &rows));
    QCOMPARE(rows.RowTexts(rows.RowCount() - 1).mid(1), QStringList(3, StoredForm(changed)));
    // The admin row is still first and unchanged, so the update touched only the row with the
    // given ID.
    QCOMPARE(rows.RowTexts(0).at(1), QStringLiteral("admin"));

    QCOMPARE(DeleteAccount(conn, changed), AccountRemoval::Deleted);
    QVERIFY(LoadAccounts(conn, &rows));
    QCOMPARE(rows.RowCount(), 1);
    QCOMPARE(messages.count(), 0);
}

void TestHostileStatements::customers()
{
    QFETCH(QString, store);
    QFETCH(QString, value);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    DatabaseConnection conn;
    // A second customer gives the searches and the delete a row they must leave alone.
    QCOMPARE(AddClient(conn, {QStringLiteral("other"), QStringLiteral("000"), QString()}), Insertion::Done);
    QCOMPARE(AddClient(conn, {value, value, value}), Insertion::Done);
    // Another name with the same telephone is refused, since the customer check is by telephone.
    QCOMPARE(AddClient(conn, {QStringLiteral("x"), value, QString()}), Insertion::Duplicate);
    ResultTable rows;
    for (const ClientSearch search : {ClientSearch::ByName, ClientSearch::ByPhone}) {
        QVERIFY(SearchClients(conn, search, value, &rows));
        // Both the name search and the telephone search must find exactly the one hostile row and
        // not the other customer.
        QCOMPARE(rows.RowCount(), 1);
        QCOMPARE(rows.RowTexts(0).mid(1), QStringList(3, StoredForm(value)));
    }
    const int id = rows.RowTexts(0).first().toInt();
    const QString changed = value + QStringLiteral("2");
    QCOMPARE(ChangeClient(conn, id, {changed, changed, changed}), RowChange::Done);
    QVERIFY(SearchClients(conn, ClientSearch::ByPhone, changed, &rows));
    QCOMPARE(rows.RowTexts(0).mid(1), QStringList(3, StoredForm(changed)));
    QCOMPARE(DeleteClient(conn, id), RowChange::Done);
    // Only the other customer remains.
    QCOMPARE(rowCount(QStringLiteral("TX_Client")), 1);
    QCOMPARE(messages.count(), 0);
}

void TestHostileStatements::waybills()
{
    QFETCH(QString, store);
    QFETCH(QString, value);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    DatabaseConnection conn;
    // Both inserts run together in one transaction, one with the value and one with fixed text.
    QVERIFY(ExecuteAll(conn,
                       {OrderInsertSql(waybillOf(value), QStringLiteral("2026-03-01 09:00:00")),
                        OrderInsertSql(waybillOf(QStringLiteral("other")), QStringLiteral("2026-03-01 09:00:00"))},
                       Transaction::Together));
    ResultTable rows;
    QVERIFY(FindStoredWaybills(conn, {value, SaveDay, SaveDay}, &rows));
    QCOMPARE(rows.RowCount(), 1);
    // ResultIdCell locates the ID among the maintenance query's cells.
    const int id = rows.RowTexts(0).at(ResultIdCell).toInt();
    QVERIFY(QueryGoodsList(conn, value, SaveDay, SaveDay, &rows));
    QCOMPARE(rows.RowCount(), 1);
    // The goods list's first column must hold the value exactly as stored.
    QCOMPARE(rows.RowTexts(0).first(), StoredForm(value));

    const QString changed = value + QStringLiteral("2");
    QCOMPARE(CorrectWaybill(conn, id, waybillOf(changed), {}), WaybillChange::Done);
    OrderRecord record;
    QCOMPARE(LoadOrderById(conn, id, &record), Presence::Found);
    // The loop relies on OrderField numbering the fields from Destination to Remarks in one
    // unbroken run.
    for (int field = OrderField::Destination; field <= OrderField::Remarks; ++field)
        QCOMPARE(record.at(field), StoredForm(changed));

    // The pickup query filters by the changed value, the state text 未取货 and the same one-day
    // range.
    QVERIFY(QueryPickupList(conn, {changed, {}, {}, QStringLiteral("未取货"), SaveDay, SaveDay}, &rows));
    QCOMPARE(rows.RowCount(), 1);
    // The reload checks only the freight, received freight, pickup state and remarks fields after
    // the pickup save.
    OrderRecord pickup(OrderField::Count, value);
    QCOMPARE(SavePickup(conn, id, pickup, {}), PickupSaved::Written);
    QCOMPARE(LoadOrderById(conn, id, &record), Presence::Found);
    for (int field : {int(OrderField::Freight), int(OrderField::FreightReceived), int(OrderField::PickupState),
                      int(OrderField::Remarks)})
        QCOMPARE(record.at(field), StoredForm(value));

    QCOMPARE(DeleteWaybill(conn, id, {}), WaybillChange::Done);
    // Only the other waybill remains after the delete.
    QCOMPARE(rowCount(QStringLiteral("TX_Order")), 1);
    QCOMPARE(messages.count(), 0);
}

TOVIX_TEST_MAIN(TestHostileStatements)
#include "tst_HostileStatements.moc"
