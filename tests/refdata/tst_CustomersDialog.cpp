/*
 * Tests CustomersDialog, which searches TX_Client by name or phone into a ReportList, loads a
 * clicked row into three edits, and adds, changes or deletes customers from those edits. Each test
 * opens a depot, seeds it with someClients, creates the window and then drives it through the
 * click, search and column helpers. Clicking a row sets SelectedId, which change and delete act
 * on. After an add, change or delete the list is searched again with the settings last used. Tests
 * with a store column repeat for each store name.
 */
#include "ControlInput.h"
#include "ControlOf.h"
#include "CustomersDialog.h"
#include "CustomersForm.h"
#include "DialogTemplate.h"
#include "MessageRecorder.h"
#include "ReportList.h"
#include "ReportListClicks.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using enum CustomersForm::Id;

namespace {

// Bound insert. The address defaults to an empty string, so rows without one still fill all three
// columns.
SqlStatement insertClient(const QString &name, const QString &phone, const QString &address = QString())
{
    return {QStringLiteral("INSERT INTO TX_Client(KHXM,KHDH,KHDZ) VALUES(?,?,?)"), {name, phone, address}};
}

// A few customers whose names try the search's wildcards and quoting.
SqlStatements someClients()
{
    // Starting with a delete means each test sees exactly these seven rows. Every phone contains a
    // 1, and both 13880001111 and 02113880000 contain 1388.
    return {QStringLiteral("DELETE FROM TX_Client"),
            insertClient("张三", "13880001111", "北京路1号"),
            insertClient("李四", "02113880000"),
            insertClient("Zhang Wei", "139"),
            insertClient("O'Brien", "137"),
            insertClient("a\\b", "136"),
            insertClient("ab", "135"),
            insertClient("100%纯", "134")};
}

ReportList *listOf(CustomersDialog &window)
{
    return ControlOf<ReportList>(&window, ClientList);
}

// Collects one column's text from every shown row. A missing cell reads as an empty string through
// value(), and sorting lets tests compare sets rather than display order.
QStringList column(CustomersDialog &window, int column)
{
    QStringList texts;
    for (int row = 0; row < listOf(window)->RowCount(); ++row)
        texts << listOf(window)->Result().RowTexts(row).value(column);
    texts.sort();
    return texts;
}

void click(CustomersDialog &window, int id)
{
    // Radio buttons and push buttons both derive from QAbstractButton, so one helper clicks either
    // kind by id.
    QTest::mouseClick(ControlOf<QAbstractButton>(&window, id), Qt::LeftButton);
}

void search(CustomersDialog &window, int mode, const QString &text)
{
    // The mode is chosen before the search, because with no mode checked the search lists nothing
    // (see searchWaitsForAMode).
    click(window, mode);
    SetFieldText(&window, SearchEdit, text);
    click(window, SearchButton);
}

// Name, phone and address edits, in the order the typed lists use.
const QList<int> Fields{NameEdit, PhoneEdit, AddressEdit};

QList<QStringList> storedClients()
{
    // Stored customers in ID order, so a newly added customer comes last.
    return DepotRows(QStringLiteral("SELECT KHXM, KHDH, KHDZ FROM TX_Client ORDER BY ID"), {"KHXM", "KHDH", "KHDZ"});
}

// Notices for an empty name or phone and for a phone already stored, compared with recorded texts.
const QString Empty = QStringLiteral("客户资料不能为空...");
const QString SamePhone = QStringLiteral("不能添加相同电话的客户...");

} // namespace

class TestCustomersDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsTheTemplate();
    void searchWaitsForAMode();
    void searchesByNameOrPhone_data();
    void searchesByNameOrPhone();
    void rowClickTakesTheCustomer();
    void addChecksNameAndPhone_data();
    void addChecksNameAndPhone();
    void changeWritesTheClickedCustomer_data() { AddStoreRows(); }
    void changeWritesTheClickedCustomer();
    void deleteKeepsTheFields_data() { AddStoreRows(); }
    void deleteKeepsTheFields();
    void enterInTheSearchFieldSearches();
    void failingStatementIsNoSuccess();
};

void TestCustomersDialog::buildsTheTemplate()
{
    TempDepot depot;
    CustomersDialog window;
    QCOMPARE(window.windowTitle(), QStringLiteral("客户资料"));
    QVERIFY(VerifyTemplate(&window, {
        {1118, 17, 17, 48, 10},  {1119, 71, 17, 48, 10},   {1123, 137, 17, 41, 8},  {1124, 183, 14, 65, 14},
        {1074, 271, 14, 56, 14}, {1029, 59, 63, 65, 14},   {1067, 183, 62, 65, 14}, {1081, 59, 85, 189, 14},
        {1027, 271, 50, 56, 14}, {1087, 271, 72, 56, 14},  {1076, 271, 94, 56, 14}, {1061, 7, 115, 320, 168},
    }));
    // Neither search mode is chosen when the window opens.
    QVERIFY(!ControlOf<QRadioButton>(&window, NameRadio)->isChecked());
    QVERIFY(!ControlOf<QRadioButton>(&window, PhoneRadio)->isChecked());
    QCOMPARE(ControlOf<QLabel>(&window, SearchLabel)->text(), QStringLiteral("客户姓名："));
    const QList<std::pair<int, const char *>> buttons{
        {SearchButton, "查询客户"}, {AddButton, "添加用户"},
        {ChangeButton, "修改资料"}, {DeleteButton, "删除客户"}};
    for (const auto &[id, caption] : buttons) {
        QCOMPARE(ControlOf<QPushButton>(&window, id)->text(), QString::fromUtf8(caption));
        // Only Search is the default button, which is what makes Return in the search edit run a
        // search.
        QCOMPARE(ControlOf<QPushButton>(&window, id)->isDefault(), id == SearchButton);
    }
    ReportList *list = listOf(window);
    QStringList headings;
    QList<int> widths;
    for (int i = 0; i < list->model()->columnCount(); ++i) {
        headings << list->model()->headerData(i, Qt::Horizontal).toString();
        widths << list->columnWidth(i);
    }
    QCOMPARE(headings, (QStringList{"编号", "单位/名称", "联系电话", "联系地址"}));
    QCOMPARE(widths, (QList<int>{50, 100, 100, 180}));
    QCOMPARE(list->verticalHeader()->defaultSectionSize(), 20);

    // The label follows the mode chosen.
    click(window, NameRadio);
    QCOMPARE(ControlOf<QLabel>(&window, SearchLabel)->text(), QStringLiteral("姓名查询："));
    click(window, PhoneRadio);
    QCOMPARE(ControlOf<QLabel>(&window, SearchLabel)->text(), QStringLiteral("电话查询："));
}

void TestCustomersDialog::searchWaitsForAMode()
{
    TempDepot depot;
    QVERIFY(depot.execute(someClients()));
    MessageRecorder messages;
    CustomersDialog window;
    // With no mode checked, Search lists nothing and raises no message.
    click(window, SearchButton);
    QCOMPARE(listOf(window)->RowCount(), 0);
    QCOMPARE(messages.count(), 0);
}

void TestCustomersDialog::searchesByNameOrPhone_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("found");
    // Already in the order column() sorts to. QString compares UTF-16 code units, so 100%纯 ('1')
    // comes first, and a\b comes before ab because a backslash sorts below 'b'.
    const QStringList everybody{"100%纯", "O'Brien", "Zhang Wei", "a\\b", "ab", "张三", "李四"};
    for (const QString &store : StoreNames()) {
        NewStoreRow("empty name lists all", store) << int(NameRadio) << QString() << everybody;
        // 1388 is found anywhere in the phone: at the start of 13880001111 and in the middle of
        // 02113880000.
        NewStoreRow("phone anywhere", store) << int(PhoneRadio) << QStringLiteral("1388")
                                             << QStringList{"张三", "李四"};
        // zHANG finds Zhang Wei, so case does not matter for Latin letters.
        NewStoreRow("Latin letters in either case", store) << int(NameRadio) << QStringLiteral("zHANG")
                                            << QStringList{"Zhang Wei"};
        NewStoreRow("quote", store) << int(NameRadio) << QStringLiteral("O'B") << QStringList{"O'Brien"};
        // 张_ finds 张三, with _ taken as one character.
        NewStoreRow("underscore is one character", store) << int(NameRadio) << QStringLiteral("张_")
                                           << QStringList{"张三"};
        // In the C++ source a\\b is three characters: a, backslash, b. It must find only that row
        // and not ab.
        NewStoreRow("backslash stands for itself", store) << int(NameRadio) << QStringLiteral("a\\b")
                                           << QStringList{"a\\b"};
        // 1%纯 finds 100%纯, with % matching the 00% between 1 and 纯.
        NewStoreRow("percent is any text", store) << int(NameRadio) << QStringLiteral("1%纯")
                                                  << QStringList{"100%纯"};
        // No stored phone holds 999, so the list stays empty.
        NewStoreRow("nobody", store) << int(PhoneRadio) << QStringLiteral("999") << QStringList{};
    }
}

void TestCustomersDialog::searchesByNameOrPhone()
{
    QFETCH(QString, store);
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QStringList, found);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute(someClients()));
    MessageRecorder messages;
    CustomersDialog window;
    search(window, mode, text);
    // Compares the sorted second column, the one under the name heading.
    QCOMPARE(column(window, 1), found);
    QCOMPARE(messages.count(), 0);
}

void TestCustomersDialog::rowClickTakesTheCustomer()
{
    TempDepot depot;
    QVERIFY(depot.execute(someClients()));
    CustomersDialog window;
    window.show();
    search(window, NameRadio, QStringLiteral("张三"));
    QCOMPARE(listOf(window)->RowCount(), 1);
    // Only one row matches, so row 0 is the clicked row, and its first column must equal the id
    // the dialog selected.
    const QStringList row = listOf(window)->Result().RowTexts(0);
    QVERIFY(ClickRowOf(listOf(window), QStringLiteral("张三")));
    QCOMPARE(FieldTexts(&window, Fields), (QStringList{"张三", "13880001111", "北京路1号"}));
    QCOMPARE(window.SelectedId(), row.value(0).toInt());
    // Any real row id is positive, so 0 can stand for no customer selected.
    QVERIFY(window.SelectedId() > 0);

    // Emptying the fields lets go of the customer.
    SetFieldTexts(&window, Fields, {});
    QCOMPARE(window.SelectedId(), 0);
}

void TestCustomersDialog::addChecksNameAndPhone_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("added");
    const QString check = QStringLiteral("提示:");
    // The check title uses an ASCII colon and the notice title a full-width one. Refused adds
    // carry the first and successful adds the second.
    const QString notice = QStringLiteral("提示：");
    const QString added = QStringLiteral("数据添加成功!");
    for (const QString &store : StoreNames()) {
        NewStoreRow("new, no address", store) << QStringList{"王五", "188", ""} << added << notice << true;
        NewStoreRow("quotes", store) << QStringList{"O'Neil", "1'2", "路'); --"} << added << notice << true;
        // 139 already belongs to Zhang Wei, so a different name with that phone is refused.
        NewStoreRow("stored phone, other name", store) << QStringList{"别人", "139", ""} << SamePhone << check
                                                       << false;
    }
    // An empty address is accepted in the rows above, but an empty name or phone refuses the add.
    QTest::newRow("empty name") << QStringLiteral("SQLite") << QStringList{"", "188", "地址"} << Empty
                                << QStringLiteral("提示:") << false;
    QTest::newRow("empty phone") << QStringLiteral("SQLite") << QStringList{"王五", "", "地址"} << Empty
                                 << QStringLiteral("提示:") << false;
}

void TestCustomersDialog::addChecksNameAndPhone()
{
    QFETCH(QString, store);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);
    QFETCH(QString, title);
    QFETCH(bool, added);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute(someClients()));
    const QList<QStringList> before = storedClients();
    MessageRecorder messages;
    CustomersDialog window;
    // A phone search for 1 lists every customer and sets the search settings the dialog reuses
    // after the add.
    search(window, PhoneRadio, QStringLiteral("1"));
    SetFieldTexts(&window, Fields, typed);
    click(window, AddButton);

    QCOMPARE(messages.texts(), QStringList{message});
    QCOMPARE(messages.last().title, title);
    QCOMPARE(messages.last().icon, added ? MessageIcon::NoIcon : MessageIcon::Information);
    // A successful add appends the typed row last in ID order. A refused one leaves the table
    // unchanged.
    QCOMPARE(storedClients(), added ? before + QList<QStringList>{typed} : before);
    // The edits are emptied only after a successful add.
    QCOMPARE(FieldTexts(&window, Fields), (added ? QStringList{"", "", ""} : typed));
    // Searched again with the same settings (every telephone holds a 1).
    QCOMPARE(listOf(window)->RowCount(), storedClients().size());
    // The new name shows in the list only if it was added.
    QCOMPARE(column(window, 1).contains(typed.value(0)), added);
}

void TestCustomersDialog::changeWritesTheClickedCustomer()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute(someClients()));
    MessageRecorder messages;
    CustomersDialog window;
    window.show();

    // Nothing clicked: nothing to change.
    SetFieldTexts(&window, Fields, {"张三", "000", "某地"});
    click(window, ChangeButton);
    // With no row clicked, the change is refused and the typed texts stay.
    QCOMPARE(messages.texts(), QStringList{"没有找到要修改的记录，没有修改任何数据!"});
    QCOMPARE(FieldTexts(&window, Fields), (QStringList{"张三", "000", "某地"}));

    // Another customer's telephone is accepted on a change.
    search(window, NameRadio, QString());
    QVERIFY(ClickRowOf(listOf(window), QStringLiteral("李四")));
    // 139 is Zhang Wei's phone, yet the change goes through, unlike an add with the same phone.
    SetFieldText(&window, PhoneEdit, QStringLiteral("139"));
    SetFieldText(&window, AddressEdit, QStringLiteral("新'地址"));
    messages.clear();
    click(window, ChangeButton);
    QCOMPARE(messages.texts(), QStringList{"数据修改成功!"});
    QCOMPARE(messages.last().title, QStringLiteral("提示："));
    // A successful change empties the edits and lets go of the selection.
    QCOMPARE(FieldTexts(&window, Fields), (QStringList{"", "", ""}));
    QCOMPARE(window.SelectedId(), 0);
    QVERIFY(storedClients().contains(QStringList{"李四", "139", "新'地址"}));
    // The empty-name search is repeated after the change, so all seven customers show.
    QCOMPARE(listOf(window)->RowCount(), 7);

    // An empty field stops the change.
    messages.clear();
    // The row has to be clicked again, because the change released the selection.
    QVERIFY(ClickRowOf(listOf(window), QStringLiteral("李四")));
    SetFieldText(&window, NameEdit, QString());
    click(window, ChangeButton);
    QCOMPARE(messages.texts(), QStringList{Empty});
    QVERIFY(storedClients().contains(QStringList{"李四", "139", "新'地址"}));
}

void TestCustomersDialog::deleteKeepsTheFields()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute(someClients()));
    MessageRecorder messages;
    CustomersDialog window;
    window.show();
    // Searching O' lists only O'Brien, so the list searched again after the delete is empty.
    search(window, NameRadio, QStringLiteral("O'"));
    QVERIFY(ClickRowOf(listOf(window), QStringLiteral("O'Brien")));
    click(window, DeleteButton);
    QCOMPARE(messages.texts(MessageButtons::Ok), QStringList{"数据删除成功!"});
    QCOMPARE(messages.last().title, QStringLiteral("提示："));
    QCOMPARE(listOf(window)->RowCount(), 0);
    // Unlike a change, a delete leaves the edits holding the deleted customer's texts.
    QCOMPARE(FieldTexts(&window, Fields), (QStringList{"O'Brien", "137", ""}));
    QCOMPARE(storedClients().size(), 6);

    // Pressed again, it finds nothing left to delete.
    messages.clear();
    click(window, DeleteButton);
    // Filtering on Ok leaves out any Yes/No question asked before the notice.
    QCOMPARE(messages.texts(MessageButtons::Ok), QStringList{"没有找到要删除的记录，没有删除任何数据!"});
    QCOMPARE(storedClients().size(), 6);

    // The kept texts add the customer back.
    messages.clear();
    click(window, AddButton);
    QCOMPARE(messages.texts(), QStringList{"数据添加成功!"});
    QCOMPARE(storedClients().last(), (QStringList{"O'Brien", "137", ""}));
    // The add reruns the O' search, which now finds the row added back.
    QCOMPARE(listOf(window)->RowCount(), 1);

    // Nothing clicked since the fields were emptied: nothing is deleted.
    messages.clear();
    click(window, DeleteButton);
    // All messages are compared here, which shows that no question is asked when nothing is
    // selected.
    QCOMPARE(messages.texts(), QStringList{"没有找到要删除的记录，没有删除任何数据!"});
    // Still seven, so the customer added back is kept.
    QCOMPARE(storedClients().size(), 7);
}

void TestCustomersDialog::enterInTheSearchFieldSearches()
{
    TempDepot depot;
    QVERIFY(depot.execute(someClients()));
    MessageRecorder messages;
    CustomersDialog window;
    window.show();
    // The key click only reaches the focused search edit once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    search(window, NameRadio, QStringLiteral("张三"));
    QVERIFY(ClickRowOf(listOf(window), QStringLiteral("张三")));
    auto *searchText = ControlOf<QWidget>(&window, SearchEdit);
    QVERIFY(FocusControl(searchText));
    SetFieldText(&window, SearchEdit, QString());
    QTest::keyClick(searchText, Qt::Key_Return);
    // Return with an empty name search lists all seven customers, and the stored count is
    // unchanged, so the key ran a search and not a change or delete.
    QCOMPARE(listOf(window)->RowCount(), 7);
    QCOMPARE(storedClients().size(), 7);
    QCOMPARE(messages.count(), 0);
    QVERIFY(window.isVisible());
}

void TestCustomersDialog::failingStatementIsNoSuccess()
{
    TempDepot depot;
    QVERIFY(depot.execute(someClients()));
    MessageRecorder messages;
    CustomersDialog window;
    window.show();
    search(window, NameRadio, QStringLiteral("张三"));
    QVERIFY(ClickRowOf(listOf(window), QStringLiteral("张三")));
    // The table is renamed after the row click, so every statement that follows fails.
    QVERIFY(depot.execute({QStringLiteral("ALTER TABLE TX_Client RENAME TO TX_Client_Gone")}));
    SetFieldTexts(&window, Fields, {"王五", "188", ""});
    for (int button : {AddButton, ChangeButton, DeleteButton, SearchButton})
        click(window, button);
    // Besides the delete's Yes/No question there are four other messages from the four clicks, and
    // each Ok message among them must carry the error title.
    QCOMPARE(messages.texts(MessageButtons::YesNoDefaultNo).size(), 1);
    QCOMPARE(messages.count(), 5);
    for (const MessageRequest &message : messages.messages()) {
        if (message.buttons == MessageButtons::Ok)
            QCOMPARE(message.title, QStringLiteral("错误"));
    }
}

TOVIX_TEST_MAIN(TestCustomersDialog)
#include "tst_CustomersDialog.moc"
