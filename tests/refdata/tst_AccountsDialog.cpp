/*
 * Tests the accounts dialog against temporary depots, against each store where a test is
 * data-driven with StoreNames or AddStoreRows. Each test rewrites the TX_Admin rows through
 * accounts(), builds the dialog, fills its fields or clicks and keys through its list, then checks
 * three results together: the texts, titles and icons of the messages recorded, the rows left in
 * TX_Admin, and what the dialog shows. The store decides the rules checked here: adding refuses
 * empty fields and duplicate accounts, change needs a chosen row, and delete never leaves zero
 * accounts. That last rule is also checked against a second connection on its own thread that
 * deletes at the same time.
 */
#include "AccountStore.h"
#include "Accounts.h"
#include "AccountsDialog.h"
#include "AccountsForm.h"
#include "ControlInput.h"
#include "ControlOf.h"
#include "DatabaseConnection.h"
#include "DialogTemplate.h"
#include "MessageRecorder.h"
#include "ReportList.h"
#include "ReportListClicks.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

using enum AccountsForm::Id;

namespace {

// The values are bound parameters of the statement, so quotes such as those in "pw'1" are stored
// exactly as typed.
SqlStatement insertAccount(const QString &account, const QString &password, const QString &name)
{
    return {QStringLiteral("INSERT INTO TX_Admin(YHZH,YHMM,YHMC) VALUES(?,?,?)"), {account, password, name}};
}

// The accounts: admin of a new depot, and a clerk unless told.
SqlStatements accounts(const SqlStatements &more = {insertAccount("clerk", "pw'1", "张敏")})
{
    // Every call empties TX_Admin first, so each test starts from admin plus whatever more adds;
    // passing an empty list leaves admin alone.
    return SqlStatements{QStringLiteral("DELETE FROM TX_Admin"), insertAccount("admin", "admin", "管理员")} + more;
}

QList<QStringList> storedAccounts()
{
    // Ordered by ID, so the rows come back in insertion order with admin first.
    return DepotRows(QStringLiteral("SELECT YHZH, YHMM, YHMC FROM TX_Admin ORDER BY ID"), {"YHZH", "YHMM", "YHMC"});
}

ReportList *listOf(AccountsDialog &window)
{
    return ControlOf<ReportList>(&window, AccountList);
}

// How many of the list's cells, in sight or not, read exactly text.
int cellsReading(const ReportList *list, const QString &text)
{
    // Reads the list's result rows, so hidden columns such as the password count too.
    int count = 0;
    for (int row = 0; row < list->RowCount(); ++row)
        count += int(list->Result().RowTexts(row).count(text));
    return count;
}

void click(AccountsDialog &window, int id)
{
    // A real mouse click, so the button's own click handling runs just as it does for a user.
    QTest::mouseClick(ControlOf<QPushButton>(&window, id), Qt::LeftButton);
}

// The three editable fields in the order the typed lists of the tests use.
const QList<int> Fields{AccountEdit, PasswordEdit, NameEdit};

// The dialog's messages are compared by their exact text, full stops and punctuation included.
const QString Empty = QStringLiteral("用户资料不能为空...");
const QString SameAccount = QStringLiteral("不能添加相同的用户...");
const QString OnlyOne = QStringLiteral("只有一个用户不能删除...");
const QString Deleted = QStringLiteral("数据删除成功!");
const QString NothingDeleted = QStringLiteral("没有找到要删除的记录，没有删除任何数据!");

// What another workstation's delete did on its own connection.
struct RivalDelete {
    // Atomic because the test thread polls it while the rival thread sets it; the other fields are
    // read only after the thread has been joined.
    std::atomic<bool> holding = false; // its statements ran; its transaction is open
    // Stays -1 unless the closing SELECT returned a row.
    int left = -1;                     // the accounts it counted before committing
    bool committed = false;
    QString error;
};

// Runs the statements one after another on a single query and stops at the first failure, keeping
// the driver's error text; only the last statement's result is read, as the count, when it is a
// SELECT.
bool runStatements(QSqlDatabase &db, const SqlStatements &statements, RivalDelete *rival)
{
    QSqlQuery query(db);
    for (const SqlStatement &statement : statements) {
        if (!statement.Run(query)) {
            rival->error = query.lastError().text();
            return false;
        }
    }
    if (query.isSelect() && query.next())
        rival->left = query.value(0).toInt();
    return true;
}

// Another workstation deletes the account with the program's own statements
// and keeps its transaction open for a second before committing. Runs on a
// thread of its own, with a connection made and used only there.
void deleteOnAnotherWorkstation(const DepotSetup::ServerSettings &server, const QString &account,
                                RivalDelete *rival)
{
    // A connection name of its own keeps this thread's connection apart from the default one the
    // dialog uses.
    const QString name = QStringLiteral("another workstation");
    {
        // The inner block destroys the database handle before removeDatabase is called, as Qt
        // needs no live handle for a connection it removes.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(server.host);
        db.setPort(server.port.toInt());
        db.setDatabaseName(server.database);
        db.setUserName(server.user);
        db.setPassword(server.password);
        // An open or transaction failure leaves the error for the test to report, and no statement
        // runs.
        if (!db.open() || !db.transaction()) {
            rival->error = db.lastError().text();
        } else if (runStatements(db, AccountDeletion(account) << QStringLiteral("SELECT COUNT(*) FROM TX_Admin"),
                                 rival)) {
            // Tells the test thread to press delete in the dialog while this transaction is still
            // open; the second of sleep gives the dialog's delete time to meet it before the
            // commit.
            rival->holding = true;
            std::this_thread::sleep_for(std::chrono::seconds(1));
            rival->committed = db.commit();
        }
        // Set again on every path, so the test thread's wait ends even when connecting or a
        // statement failed.
        rival->holding = true;
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

class TestAccountsDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsTheTemplate();
    // One data row per store, in a column named store.
    void listsAccountsWithoutPasswords_data() { AddStoreRows(); }
    void listsAccountsWithoutPasswords();
    void keysTakeOverARow_data();
    void keysTakeOverARow();
    void addChecksTheFields_data();
    void addChecksTheFields();
    void changeWritesTheClickedAccount_data() { AddStoreRows(); }
    void changeWritesTheClickedAccount();
    void emptiedFieldsChangeNoAccount_data();
    void emptiedFieldsChangeNoAccount();
    void enterInThePasswordChangesTheChosenAccount_data();
    void enterInThePasswordChangesTheChosenAccount();
    void deleteKeepsOneAccount_data();
    void deleteKeepsOneAccount();
    void twoWorkstationsDeletingKeepOneAccount();
    void failingStatementIsNoSuccess();
};

void TestAccountsDialog::buildsTheTemplate()
{
    TempDepot depot;
    AccountsDialog window;
    QCOMPARE(window.windowTitle(), QStringLiteral("用户管理"));
    // The dialog's controls must sit where the dialog template lists them.
    QVERIFY(VerifyTemplate(&window, {
        {1061, 7, 7, 187, 75},   {1089, 255, 14, 65, 14}, {1029, 255, 38, 65, 14}, {1088, 255, 60, 65, 14},
        {1027, 135, 90, 50, 14}, {1087, 207, 90, 50, 14}, {1086, 279, 90, 50, 14},
    }));
    // The password field masks what it shows.
    QCOMPARE(ControlOf<QLineEdit>(&window, PasswordEdit)->echoMode(), QLineEdit::Password);
    const QList<std::pair<int, const char *>> buttons{
        {AddButton, "添加用户"}, {ChangeButton, "修改资料"}, {DeleteButton, "删除用户"}};
    for (const auto &[id, caption] : buttons) {
        QCOMPARE(ControlOf<QPushButton>(&window, id)->text(), QString::fromUtf8(caption));
        // Only the add button is the default button, the one Enter presses.
        QCOMPARE(ControlOf<QPushButton>(&window, id)->isDefault(), id == AddButton);
    }
    ReportList *list = listOf(window);
    QStringList headings;
    for (int i = 0; i < list->model()->columnCount(); ++i) {
        headings << list->model()->headerData(i, Qt::Horizontal).toString();
        // Each heading must be centred horizontally.
        QVERIFY(list->model()->headerData(i, Qt::Horizontal, Qt::TextAlignmentRole).toInt() & Qt::AlignHCenter);
    }
    QCOMPARE(headings, (QStringList{"ID", "帐号", "密码", "姓名"}));
    QCOMPARE(list->columnWidth(0), 50);
    QCOMPARE(list->columnWidth(1), 80);
    // The password column's width is not set here; it is kept out of view, as
    // listsAccountsWithoutPasswords checks.
    QCOMPARE(list->columnWidth(3), 100);
}

void TestAccountsDialog::listsAccountsWithoutPasswords()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute(accounts()));
    AccountsDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ReportList *list = listOf(window);
    // Admin and clerk; row 1 is clerk, and mid(1) drops the ID column. The result still holds the
    // password even though its column is hidden.
    QCOMPARE(list->RowCount(), 2);
    QCOMPARE(list->Result().RowTexts(1).mid(1), (QStringList{"clerk", "pw'1", "张敏"}));

    // Dragging the divider before 姓名, where a column of width 0 would be
    // pulled open, widens 帐号: the password stays out of view.
    QHeaderView *header = list->horizontalHeader();
    // One pixel right of the boundary in front of column 3, the point where a zero-width column
    // would be pulled open; the press, a move with the left button held and the release drag it 60
    // pixels.
    const int divider = header->sectionViewportPosition(3) + 1;
    const int y = header->height() / 2;
    QTest::mousePress(header->viewport(), Qt::LeftButton, {}, QPoint(divider, y));
    const QPointF to(divider + 60, y);
    QMouseEvent move(QEvent::MouseMove, to, header->viewport()->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(header->viewport(), &move);
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, QPoint(divider + 60, y));
    // Column 3 still starts right after column 1, so the 60 pixels went to column 1 and the
    // password column kept no width.
    QCOMPARE(list->columnViewportPosition(3), list->columnViewportPosition(1) + list->columnWidth(1));
    QVERIFY(list->isColumnHidden(AccountsForm::PasswordColumn));

    // A row click shows the password in the password field only.
    ClickRow(listOf(window), 1);
    QCOMPARE(FieldTexts(&window, Fields), (QStringList{"clerk", "pw'1", "张敏"}));
    // The password reaches the field, but the field's visible text is masked.
    QVERIFY(!ControlOf<QLineEdit>(&window, PasswordEdit)->displayText().contains(QStringLiteral("pw")));
    // The dialog remembers the ID of the row clicked, taken from its first column.
    QCOMPARE(window.SelectedId(), list->Result().RowTexts(1).value(0).toInt());
}

void TestAccountsDialog::enterInThePasswordChangesTheChosenAccount_data()
{
    // An empty text in typed means that field is left as the row click filled it; the third row
    // shows that emptying and retyping the fields after choosing a row makes Enter add instead of
    // change.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("told");
    QTest::addColumn<QList<QStringList>>("stored");
    const QStringList admin{"admin", "admin", "管理员"};
    QTest::newRow("chosen account: 修改资料")
        << "clerk" << QStringList{"", "new'pw", ""} << QStringLiteral("数据修改成功!")
        << QList<QStringList>{admin, {"clerk", "new'pw", "张敏"}};
    QTest::newRow("none chosen: 添加用户")
        << "" << QStringList{"lin", "pw", "林"} << QStringLiteral("数据添加成功!")
        << QList<QStringList>{admin, {"clerk", "pw'1", "张敏"}, {"lin", "pw", "林"}};
    QTest::newRow("chosen, then the fields emptied: 添加用户")
        << "clerk" << QStringList{"lin", "pw", "林"} << QStringLiteral("数据添加成功!")
        << QList<QStringList>{admin, {"clerk", "pw'1", "张敏"}, {"lin", "pw", "林"}};
}

// Enter in the password field; an empty text in typed keeps the field as the
// row click filled it, otherwise all three fields are emptied first.
void TestAccountsDialog::enterInThePasswordChangesTheChosenAccount()
{
    QFETCH(QString, chosen);
    QFETCH(QStringList, typed);
    QFETCH(QString, told);
    QFETCH(QList<QStringList>, stored);
    TempDepot depot;
    QVERIFY(depot.execute(accounts()));
    MessageRecorder messages;
    AccountsDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (!chosen.isEmpty())
        QVERIFY(ClickRowOf(listOf(window), chosen));
    // Only the change case skips clearing, so the row click's values stay in the account and name
    // fields.
    if (!typed.first().isEmpty())
        SetFieldTexts(&window, Fields, {"", "", ""});
    for (int i = 0; i < Fields.size(); ++i) {
        if (!typed.at(i).isEmpty())
            SetFieldText(&window, Fields.at(i), typed.at(i));
    }
    auto *password = ControlOf<QLineEdit>(&window, PasswordEdit);
    // In the change case the new password is typed key by key over the selected old one.
    if (typed.first().isEmpty()) {
        QVERIFY(FocusControl(password));
        password->selectAll();
        TypeText(password, typed.at(1));
    }
    QVERIFY(FocusControl(password));
    // Return in the password field must act as the button that fits, giving exactly one message,
    // and must leave the window open.
    QTest::keyClick(password, Qt::Key_Return);
    QCOMPARE(messages.texts(), QStringList{told});
    QCOMPARE(storedAccounts(), stored);
    QVERIFY(window.isVisible());
}

void TestAccountsDialog::keysTakeOverARow_data()
{
    QTest::addColumn<int>("key");
    // Space and Enter must both take over the current row.
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

// Without a mouse: the arrow keys pick the row, Space or Enter takes it over
// (Enter pressing no button), and Tab goes on to the account field.
void TestAccountsDialog::keysTakeOverARow()
{
    QFETCH(int, key);
    TempDepot depot;
    QVERIFY(depot.execute(accounts()));
    MessageRecorder messages;
    AccountsDialog window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ReportList *list = listOf(window);
    QVERIFY(FocusControl(list));
    // The arrow keys only move the current row, so the fields stay empty; the two presses end on
    // row 1, the clerk.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(FieldTexts(&window, Fields), (QStringList{"", "", ""}));
    QTest::keyClick(list, Qt::Key(key));
    QCOMPARE(FieldTexts(&window, Fields), (QStringList{"clerk", "pw'1", "张敏"}));
    QCOMPARE(window.SelectedId(), list->Result().RowTexts(1).value(0).toInt());
    // No message and still two accounts: Enter in the list pressed no button, not even the default
    // add.
    QCOMPARE(messages.count(), 0);
    QCOMPARE(storedAccounts().size(), 2);
    QTest::keyClick(list, Qt::Key_Tab);
    // Tab from the list goes on to the account field.
    QCOMPARE(QApplication::focusWidget(), ControlOf<QWidget>(&window, AccountEdit));
}

void TestAccountsDialog::addChecksTheFields_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("added");
    for (const QString &store : StoreNames()) {
        // Quotes and SQL-like text must be stored verbatim in every store; an account already
        // stored is refused.
        NewStoreRow("new, with quotes", store) << QStringList{"O'Neil", "p'); --", "欧'尼尔"}
                                << QStringLiteral("数据添加成功!") << true;
        NewStoreRow("stored account", store) << QStringList{"clerk", "x", "别人"} << SameAccount << false;
    }
    // The empty-field checks run only on SQLite, one row per empty field.
    QTest::newRow("empty account") << QStringLiteral("SQLite") << QStringList{"", "x", "y"} << Empty << false;
    QTest::newRow("empty password") << QStringLiteral("SQLite") << QStringList{"x", "", "y"} << Empty << false;
    QTest::newRow("empty name") << QStringLiteral("SQLite") << QStringList{"x", "y", ""} << Empty << false;
}

void TestAccountsDialog::addChecksTheFields()
{
    QFETCH(QString, store);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(bool, added);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute(accounts()));
    const QList<QStringList> before = storedAccounts();
    MessageRecorder messages;
    AccountsDialog window;
    SetFieldTexts(&window, Fields, typed);
    click(window, AddButton);

    QCOMPARE(messages.texts(), QStringList{message});
    // A success uses the title with the full-width colon and no icon; a refusal uses the ASCII
    // colon and the Information icon.
    QCOMPARE(messages.last().title, added ? QStringLiteral("提示：") : QStringLiteral("提示:"));
    QCOMPARE(messages.last().icon, added ? MessageIcon::NoIcon : MessageIcon::Information);
    // The typed row is appended only on success, and only then are the fields emptied; the list
    // must always show as many rows as are stored.
    QCOMPARE(storedAccounts(), added ? before + QList<QStringList>{typed} : before);
    QCOMPARE(FieldTexts(&window, Fields), (added ? QStringList{"", "", ""} : typed));
    QCOMPARE(listOf(window)->RowCount(), storedAccounts().size());
}

void TestAccountsDialog::changeWritesTheClickedAccount()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute(accounts()));
    MessageRecorder messages;
    AccountsDialog window;
    window.show();

    // Nothing clicked: nothing to change.
    SetFieldTexts(&window, Fields, {"admin", "新密码", "管理员"});
    click(window, ChangeButton);
    // With no row clicked, change reports that it found nothing and leaves admin's password as it
    // was.
    QCOMPARE(messages.texts(), QStringList{"没有找到要修改的记录，没有修改任何数据!"});
    QCOMPARE(storedAccounts().first(), (QStringList{"admin", "admin", "管理员"}));

    // The first account's password, changed as a new depot's admin would.
    messages.clear();
    QVERIFY(ClickRowOf(listOf(window), QStringLiteral("admin")));
    SetFieldText(&window, PasswordEdit, QStringLiteral("新'密码"));
    click(window, ChangeButton);
    QCOMPARE(messages.texts(), QStringList{"数据修改成功!"});
    QCOMPARE(FieldTexts(&window, Fields), (QStringList{"", "", ""}));
    DatabaseConnection conn;
    // The new password must log in and the old one must no longer work.
    QCOMPARE(FindAccount(conn, QStringLiteral("admin"), QStringLiteral("新'密码")), AccountCheck::Found);
    QCOMPARE(FindAccount(conn, QStringLiteral("admin"), QStringLiteral("admin")), AccountCheck::Wrong);

    // Another account's name is accepted on a change.
    messages.clear();
    QVERIFY(ClickRowOf(listOf(window), QStringLiteral("clerk")));
    // Renaming clerk to admin is allowed on a change even though admin exists.
    SetFieldText(&window, AccountEdit, QStringLiteral("admin"));
    click(window, ChangeButton);
    QCOMPARE(messages.texts(), QStringList{"数据修改成功!"});
    QVERIFY(storedAccounts().contains(QStringList{"admin", "pw'1", "张敏"}));
    // Two cells read admin: admin's own account and the renamed clerk's account, since admin's
    // password is no longer admin.
    QCOMPARE(cellsReading(listOf(window), QStringLiteral("admin")), 2);

    messages.clear();
    // Emptying a field on a change gives the same empty-field refusal as an add.
    ClickRow(listOf(window), 1);
    SetFieldText(&window, NameEdit, QString());
    click(window, ChangeButton);
    QCOMPARE(messages.texts(), QStringList{Empty});
}

void TestAccountsDialog::emptiedFieldsChangeNoAccount_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<bool>("adding");
    for (const QString &store : StoreNames()) {
        // For each store, one row adds clerk2 and the other deletes clerk.
        NewStoreRow("after an add", store) << true;
        NewStoreRow("after a delete", store) << false;
    }
}

// The admin row is clicked, then its fields are used to add clerk2, or to
// delete clerk by name; the fields are emptied. A change typed next must not
// land on admin.
void TestAccountsDialog::emptiedFieldsChangeNoAccount()
{
    QFETCH(QString, store);
    QFETCH(bool, adding);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute(accounts()));
    MessageRecorder messages;
    AccountsDialog window;
    window.show();
    QVERIFY(ClickRowOf(listOf(window), QStringLiteral("admin")));
    if (adding) {
        SetFieldTexts(&window, Fields, {"clerk2", "pw2", "二号"});
        click(window, AddButton);
    } else {
        SetFieldText(&window, AccountEdit, QStringLiteral("clerk"));
        click(window, DeleteButton);
    }
    // Either step must succeed and empty the fields.
    QCOMPARE(messages.last().text, adding ? QStringLiteral("数据添加成功!") : Deleted);
    QCOMPARE(FieldTexts(&window, Fields), (QStringList{"", "", ""}));
    const QList<QStringList> before = storedAccounts();

    messages.clear();
    SetFieldTexts(&window, Fields, {"clerk3", "pw3", "三号"});
    click(window, ChangeButton);
    // The add or delete must also drop the chosen row, so the next change finds nothing to write;
    // admin keeps its password and the typed texts stay in the fields.
    QCOMPARE(messages.texts(), QStringList{"没有找到要修改的记录，没有修改任何数据!"});
    QCOMPARE(storedAccounts(), before);
    DatabaseConnection conn;
    QCOMPARE(FindAccount(conn, QStringLiteral("admin"), QStringLiteral("admin")), AccountCheck::Found);
    QCOMPARE(FieldTexts(&window, Fields), (QStringList{"clerk3", "pw3", "三号"}));
}

void TestAccountsDialog::deleteKeepsOneAccount_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<SqlStatements>("more");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("left");
    // twoAdmins adds a second row whose account is also admin.
    const SqlStatements clerk{insertAccount("clerk", "pw", "张敏")};
    const SqlStatements twoAdmins{insertAccount("admin", "other", "另一个")};
    for (const QString &store : StoreNames()) {
        NewStoreRow("one of two", store) << clerk << QStringLiteral("clerk") << Deleted << QStringList{"admin"};
        NewStoreRow("the one logged in", store) << clerk << QStringLiteral("admin") << Deleted << QStringList{"clerk"};
        // Deleting admin would remove both of its rows and leave none, so it is refused and both
        // stay.
        NewStoreRow("two rows of one name", store) << twoAdmins << QStringLiteral("admin") << OnlyOne
                                    << QStringList{"admin", "admin"};
        // With a single account the refusal comes first, even for a name that matches nothing, as
        // the SQLite row after the loop checks.
        NewStoreRow("only account", store) << SqlStatements{} << QStringLiteral("admin") << OnlyOne
                                           << QStringList{"admin"};
    }
    QTest::newRow("only account, other text") << QStringLiteral("SQLite") << SqlStatements{} << QStringLiteral("nobody")
                                              << OnlyOne << QStringList{"admin"};
    // An unknown account, or an empty field, with two accounts stored deletes nothing and says so.
    QTest::newRow("unknown account") << QStringLiteral("SQLite") << clerk << QStringLiteral("nobody")
                                     << NothingDeleted << QStringList{"admin", "clerk"};
    QTest::newRow("empty field") << QStringLiteral("SQLite") << clerk << QString() << NothingDeleted
                                 << QStringList{"admin", "clerk"};
}

void TestAccountsDialog::deleteKeepsOneAccount()
{
    QFETCH(QString, store);
    QFETCH(SqlStatements, more);
    QFETCH(QString, field);
    QFETCH(QString, message);
    QFETCH(QStringList, left);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute(accounts(more)));
    MessageRecorder messages;
    AccountsDialog window;
    SetFieldText(&window, AccountEdit, field);
    // The name field shows whether the fields were cleared, which happens only after a delete
    // succeeds.
    SetFieldText(&window, NameEdit, QStringLiteral("kept?"));
    click(window, DeleteButton);

    // Only the messages with an Ok button are compared.
    QCOMPARE(messages.texts(MessageButtons::Ok), QStringList{message});
    // The refusal shows the Error icon, a success no icon, and nothing found the Information icon.
    const MessageIcon icon = message == OnlyOne ? MessageIcon::Error
                             : message == Deleted ? MessageIcon::NoIcon
                                                  : MessageIcon::Information;
    QCOMPARE(messages.last().icon, icon);
    // The refusal uses the ASCII colon title; the other outcomes use the full-width colon title.
    QCOMPARE(messages.last().title, message == OnlyOne ? QStringLiteral("提示:") : QStringLiteral("提示："));
    QStringList stored;
    for (const QStringList &account : storedAccounts())
        stored << account.first();
    QCOMPARE(stored, left);
    QCOMPARE(listOf(window)->RowCount(), left.size());
    QCOMPARE(TextOf(&window, NameEdit), message == Deleted ? QString() : QStringLiteral("kept?"));
}

// Two workstations delete the last two accounts at once: one is refused,
// and an account is left to log in with.
void TestAccountsDialog::twoWorkstationsDeletingKeepOneAccount()
{
    // PostgreSQL only, since the rival needs a second connection to the same server.
    TOVIX_OPEN_DEPOT(depot, QStringLiteral("PostgreSQL"));
    QVERIFY(depot.execute(accounts()));
    MessageRecorder messages;
    AccountsDialog window;
    QCOMPARE(listOf(window)->RowCount(), 2);
    SetFieldText(&window, AccountEdit, QStringLiteral("clerk"));

    RivalDelete rival;
    // The rival deletes admin while the dialog is about to delete clerk; each on its own would
    // leave one account.
    std::thread other(deleteOnAnotherWorkstation, depot.serverSettings(), QStringLiteral("admin"), &rival);
    // Waits up to 10 seconds in steps of 10 ms; qWait keeps the event loop running while it waits.
    for (int waited = 0; !rival.holding && waited < 10000; waited += 10)
        QTest::qWait(10);
    // The dialog's delete is clicked only while the rival's transaction is open and no error
    // occurred.
    if (rival.holding && rival.error.isEmpty())
        click(window, DeleteButton);
    other.join();

    QVERIFY2(rival.error.isEmpty(), qPrintable(rival.error));
    // The rival saw one account left and committed, so the dialog's delete must be refused,
    // leaving only clerk in the table and in the list.
    QCOMPARE(rival.left, 1);
    QVERIFY(rival.committed);
    QCOMPARE(messages.texts(MessageButtons::Ok), QStringList{OnlyOne});
    QCOMPARE(storedAccounts(), (QList<QStringList>{{"clerk", "pw'1", "张敏"}}));
    QCOMPARE(listOf(window)->RowCount(), 1);
}

void TestAccountsDialog::failingStatementIsNoSuccess()
{
    TempDepot depot;
    QVERIFY(depot.execute(accounts()));
    MessageRecorder messages;
    AccountsDialog window;
    window.show();
    // A chosen row gives the change something to write to.
    ClickRow(listOf(window), 1);
    // Renaming the table makes every statement of the dialog fail from here on.
    QVERIFY(depot.execute({QStringLiteral("ALTER TABLE TX_Admin RENAME TO TX_Admin_Gone")}));
    SetFieldText(&window, AccountEdit, QStringLiteral("new"));
    click(window, AddButton);
    click(window, ChangeButton);
    click(window, DeleteButton);
    // Add, change and delete give four messages: one of them asks a yes or no question with No as
    // the default.
    QCOMPARE(messages.texts(MessageButtons::YesNoDefaultNo).size(), 1);
    QCOMPARE(messages.count(), 4);
    for (const MessageRequest &message : messages.messages()) {
        // Every message with an Ok button must carry the error title, so no failed statement is
        // reported as a success.
        if (message.buttons == MessageButtons::Ok)
            QCOMPARE(message.title, QStringLiteral("错误"));
    }
}

// The .moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
TOVIX_TEST_MAIN(TestAccountsDialog)
#include "tst_AccountsDialog.moc"
