/*
 * Drives the four lookup-list windows through the same scenarios. Each test seeds a member's table
 * with holding(), opens its window with openWindow() and acts on the editable combo box and the
 * Add and Delete buttons. It then checks the recorded messages, the rows read back by
 * storedValues() and the box entries read by entries(). Members ties each window to its table,
 * column and box id, and the integer member column in data rows indexes that array. Tests driven
 * by a store loop over all four members in one depot, and holding() resets each member's table
 * first.
 */
#include "ControlInput.h"
#include "ControlOf.h"
#include "DestinationsDialog.h"
#include "DialogTemplate.h"
#include "GoodsNamesDialog.h"
#include "LookupListForm.h"
#include "MessageRecorder.h"
#include "PaymentMethodsDialog.h"
#include "PickupStatesDialog.h"
#include "TempDepot.h"
#include "TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <memory>

using enum LookupListForm::Id;

namespace {

// One member of the family: its window and the list it keeps.
struct Member {
    // Window class name, which openWindow() compares to decide which dialog to build.
    const char *name;
    // Table that holds the window's values; holding() and storedValues() paste it straight into
    // their SQL text.
    const char *table;
    // Only column read or written in table.
    const char *column;
    // Control id of the window's editable combo box, taken from LookupListForm::Id.
    int box;
};

// Order matters: data rows select members by index, and later tests use Members[0] for
// destinations and Members[1] for goods names.
const Member Members[] = {
    {"DestinationsDialog", "TX_Site", "FWDD", DestinationBox},
    {"GoodsNamesDialog", "TX_Spec", "GGMC", GoodsNameBox},
    {"PaymentMethodsDialog", "TX_Pay", "FKFS", PayMethodBox},
    {"PickupStatesDialog", "TX_Take", "ISTAKE", PickupStateBox},
};

// Any name that matches none of the first three comparisons falls through to the pickup states
// window, so a new member needs its own branch here.
std::unique_ptr<QDialog> openWindow(const Member &member)
{
    const QString name = QString::fromLatin1(member.name);
    if (name == QLatin1String("DestinationsDialog"))
        return std::make_unique<DestinationsDialog>();
    if (name == QLatin1String("GoodsNamesDialog"))
        return std::make_unique<GoodsNamesDialog>();
    if (name == QLatin1String("PaymentMethodsDialog"))
        return std::make_unique<PaymentMethodsDialog>();
    return std::make_unique<PickupStatesDialog>();
}

// Reads the items top to bottom, so tests can compare the listing order with the seeding order.
QStringList entries(QDialog *window, const Member &member)
{
    auto *box = ControlOf<QComboBox>(window, member.box);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

// The list's table holds exactly these values, inserted in this order.
SqlStatements holding(const Member &member, const QStringList &values)
{
    // Starting with DELETE makes the seed independent of rows left by an earlier member, test or
    // store.
    SqlStatements statements{QStringLiteral("DELETE FROM %1").arg(QLatin1String(member.table))};
    for (const QString &value : values) {
        // Each value is bound to the placeholder rather than pasted into the SQL, so seed values
        // with quotes are stored as written.
        statements << SqlStatement(QStringLiteral("INSERT INTO %1(%2) VALUES(?)")
                                       .arg(QLatin1String(member.table), QLatin1String(member.column)),
                                   {value});
    }
    return statements;
}

QStringList storedValues(const Member &member)
{
    const QString column = QString::fromLatin1(member.column);
    QStringList values;
    for (const QStringList &row :
         DepotRows(QStringLiteral("SELECT %1 FROM %2").arg(column, QLatin1String(member.table)), {column}))
        values << row.constFirst();
    // Sorted because a SELECT without ORDER BY has no fixed row order; QString sorts by UTF-16
    // code units, so {"深圳", "上海"} becomes {"上海", "深圳"}, and ASCII text such as "O'Neil's" sorts
    // before both.
    values.sort();
    return values;
}

void click(QDialog *window, int id)
{
    QTest::mouseClick(ControlOf<QPushButton>(window, id), Qt::LeftButton);
}

// Exact message texts expected after a successful add, a refused duplicate, a successful delete
// and a delete that matched no row.
const QString Added = QStringLiteral("数据添加成功!");
const QString Duplicate = QStringLiteral("不能重复添加数据!");
const QString Deleted = QStringLiteral("数据删除成功!");
const QString NothingDeleted = QStringLiteral("没有找到要删除的记录，没有删除任何数据!");

} // namespace

// Slots whose _data function calls AddStoreRows() QFETCH a store from each row, so those tests run
// once per store.
class TestLookupLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buildsEachTemplate_data();
    void buildsEachTemplate();
    void showsTheLastValueReadFirst_data() { AddStoreRows(); }
    void showsTheLastValueReadFirst();
    void addsTheTextOfTheBox_data();
    void addsTheTextOfTheBox();
    void refusesABlankValue_data();
    void refusesABlankValue();
    void deletesTheValueShown_data() { AddStoreRows(); }
    void deletesTheValueShown();
    void refusesAValueAddedMeanwhile_data() { AddStoreRows(); }
    void refusesAValueAddedMeanwhile();
    void failingStatementIsNoSuccess_data() { AddStoreRows(); }
    void failingStatementIsNoSuccess();
    void enterAddsOnlyWithADefaultButton();
    void enterPressesTheFocusedButton();
};

void TestLookupLists::buildsEachTemplate_data()
{
    QTest::addColumn<int>("member");
    QTest::addColumn<QString>("noun");
    QTest::addColumn<int>("addX");
    QTest::addColumn<bool>("addIsDefault");
    // The first column indexes Members; addX feeds the Add button's x position in the template
    // check, and only the goods names and payment methods rows expect Add to be the default
    // button.
    QTest::newRow("DestinationsDialog, 148") << 0 << QStringLiteral("发往地点") << 140 << false;
    QTest::newRow("GoodsNamesDialog, 149") << 1 << QStringLiteral("规格名称") << 139 << true;
    QTest::newRow("PaymentMethodsDialog, 192") << 2 << QStringLiteral("付款方式") << 139 << true;
    QTest::newRow("PickupStatesDialog, 194") << 3 << QStringLiteral("取货状态") << 140 << false;
}

void TestLookupLists::buildsEachTemplate()
{
    QFETCH(int, member);
    QFETCH(QString, noun);
    QFETCH(int, addX);
    QFETCH(bool, addIsDefault);
    TempDepot depot;
    const Member &m = Members[member];
    std::unique_ptr<QDialog> window = openWindow(m);

    QCOMPARE(window->windowTitle(), noun);
    // Every expected entry is the same for all rows except the one built from addX.
    QVERIFY(VerifyTemplate(window.get(), {{m.box, 47, 7, 81, 14}, {1027, addX, 7, 66, 14}, {1028, 216, 7, 66, 14}}));
    QCOMPARE(window->findChild<QLabel *>()->text(), noun + QStringLiteral("："));
    QVERIFY(ControlOf<QComboBox>(window.get(), m.box)->isEditable());
    QCOMPARE(ControlOf<QPushButton>(window.get(), AddButton)->text(), QStringLiteral("增加") + noun);
    QCOMPARE(ControlOf<QPushButton>(window.get(), DeleteButton)->text(), QStringLiteral("删除") + noun);
    // Whether Add is default decides if Return in the box adds a value, as
    // enterAddsOnlyWithADefaultButton shows.
    QCOMPARE(ControlOf<QPushButton>(window.get(), AddButton)->isDefault(), addIsDefault);
    QVERIFY(!ControlOf<QPushButton>(window.get(), DeleteButton)->isDefault());
}

void TestLookupLists::showsTheLastValueReadFirst()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    for (const Member &member : Members) {
        // Seeded in the order 北京, 上海, 广州; the box lists them reversed, so the last row read is on
        // top and selected.
        QVERIFY(depot.execute(holding(member, {"北京", "上海", "广州"})));
        std::unique_ptr<QDialog> window = openWindow(member);
        QCOMPARE(entries(window.get(), member), (QStringList{"广州", "上海", "北京"}));
        auto *box = ControlOf<QComboBox>(window.get(), member.box);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->currentText(), QStringLiteral("广州"));
    }
}

void TestLookupLists::addsTheTextOfTheBox_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("stored");
    for (const QString &store : StoreNames()) {
        // A new typed value is stored and the sorted table gains it.
        NewStoreRow("new value", store) << true << QStringLiteral("深圳") << Added
                         << QStringList{"上海", "广州", "深圳"};
        // Without typing, the box still shows 广州, its top entry after seeding {上海, 广州}, so Add is
        // refused as a duplicate.
        NewStoreRow("value shown at opening", store) << false << QStringLiteral("广州") << Duplicate
                                      << QStringList{"上海", "广州"};
        NewStoreRow("typed stored value", store) << true << QStringLiteral("上海") << Duplicate
                                  << QStringList{"上海", "广州"};
        // Quotes and a comment marker must reach the table unchanged and sort ahead of the Chinese
        // values.
        NewStoreRow("quotes", store) << true << QStringLiteral("O'Neil's '); --") << Added
                      << QStringList{"O'Neil's '); --", "上海", "广州"};
    }
}

void TestLookupLists::addsTheTextOfTheBox()
{
    QFETCH(QString, store);
    QFETCH(bool, typed);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QStringList, stored);
    TOVIX_OPEN_DEPOT(depot, store);
    for (const Member &member : Members) {
        QVERIFY(depot.execute(holding(member, {"上海", "广州"})));
        std::unique_ptr<QDialog> window = openWindow(member);
        auto *box = ControlOf<QComboBox>(window.get(), member.box);
        // When typed is false, the box keeps the text it opened with, the top entry.
        if (typed)
            box->setEditText(text);
        MessageRecorder messages;
        click(window.get(), AddButton);

        QCOMPARE(messages.texts(), QStringList{message});
        // Add outcomes use the notice title with a full-width colon and no icon, duplicates
        // included.
        QCOMPARE(messages.last().title, QStringLiteral("提示："));
        QCOMPARE(messages.last().icon, MessageIcon::NoIcon);
        // The message must belong to the window, not to some other top-level.
        QCOMPARE(messages.last().owner, window.get());
        QCOMPARE(storedValues(member), stored);
        // Read again: the last value read is on top and selected.
        QStringList shown = entries(window.get(), member);
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->currentText(), shown.value(0));
        shown.sort();
        // Sorted only to compare with stored, which is already sorted by code unit.
        QCOMPARE(shown, stored);
    }
}

void TestLookupLists::refusesABlankValue_data()
{
    QTest::addColumn<int>("member");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Blank covers an empty string, ASCII spaces, an ideographic space and a tab with a space, and
    // each must count as empty.
    QTest::newRow("DestinationsDialog, empty") << 0 << QString() << QStringLiteral("发往地点不能为空...");
    QTest::newRow("GoodsNamesDialog, spaces") << 1 << QStringLiteral("  ") << QStringLiteral("规格名称不能为空...");
    QTest::newRow("PaymentMethodsDialog, full-width space") << 2 << QStringLiteral("　") << QStringLiteral("付款方式不能为空...");
    QTest::newRow("PickupStatesDialog, tab and space") << 3 << QStringLiteral("\t ") << QStringLiteral("取货状态不能为空...");
}

void TestLookupLists::refusesABlankValue()
{
    QFETCH(int, member);
    QFETCH(QString, text);
    QFETCH(QString, message);
    TempDepot depot;
    const Member &m = Members[member];
    QVERIFY(depot.execute(holding(m, {"上海", "广州"})));
    std::unique_ptr<QDialog> window = openWindow(m);
    auto *box = ControlOf<QComboBox>(window.get(), m.box);
    box->setEditText(text);
    MessageRecorder messages;
    click(window.get(), AddButton);

    QCOMPARE(messages.texts(), QStringList{message});
    // A blank value is refused with the check title, which has an ASCII colon, and the Information
    // icon, unlike add outcomes.
    QCOMPARE(messages.last().title, QStringLiteral("提示:"));
    QCOMPARE(messages.last().icon, MessageIcon::Information);
    QCOMPARE(storedValues(m), (QStringList{"上海", "广州"}));
    // Nothing was written, and the box still lists the seeded values newest first.
    QCOMPARE(entries(window.get(), m), (QStringList{"广州", "上海"}));
}

void TestLookupLists::deletesTheValueShown()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    for (const Member &member : Members) {
        // 上海x shares a prefix with 上海, and O'Neil holds a quote, so each delete must match the
        // whole text exactly.
        QVERIFY(depot.execute(holding(member, {"上海", "O'Neil", "广州", "上海x"})));
        std::unique_ptr<QDialog> window = openWindow(member);
        auto *box = ControlOf<QComboBox>(window.get(), member.box);
        MessageRecorder messages;

        // The first delete goes by the selected item at 上海's position in the box; the second goes
        // by typed text.
        box->setCurrentIndex(int(entries(window.get(), member).indexOf(QStringLiteral("上海"))));
        click(window.get(), DeleteButton);
        box->setEditText(QStringLiteral("O'Neil"));
        click(window.get(), DeleteButton);
        QCOMPARE(messages.texts(MessageButtons::Ok), (QStringList{Deleted, Deleted}));
        QCOMPARE(storedValues(member), (QStringList{"上海x", "广州"}));
        // Seeded order 上海, O'Neil, 广州, 上海x lists reversed; after both deletes the reread box holds
        // 上海x then 广州, with 上海x selected.
        QCOMPARE(entries(window.get(), member), (QStringList{"上海x", "广州"}));
        QCOMPARE(box->currentText(), QStringLiteral("上海x"));

        // A value nobody stored deletes nothing and says so.
        messages.clear();
        box->setEditText(QStringLiteral("无此值"));
        click(window.get(), DeleteButton);
        QCOMPARE(messages.texts(MessageButtons::Ok), QStringList{NothingDeleted});
        QCOMPARE(messages.last().title, QStringLiteral("提示："));
        QCOMPARE(storedValues(member), (QStringList{"上海x", "广州"}));
        // The unmatched text does not stay in the box; it shows the top entry again.
        QCOMPARE(box->currentText(), QStringLiteral("上海x"));
    }
}

void TestLookupLists::refusesAValueAddedMeanwhile()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    // Another workstation adds the same value between the check and the
    // insert. (The trigger's row goes back with the refused insert.)
    if (depot.store() == TempDepot::Store::SQLite) {
        // SQLite does not re-fire a trigger from the trigger's own insert unless recursive
        // triggers are enabled, so this inserts the same value once, just ahead of the window's
        // row.
        QVERIFY(depot.execute({QStringLiteral("CREATE TRIGGER meanwhile BEFORE INSERT ON TX_Site "
                                              "BEGIN INSERT INTO TX_Site(FWDD) VALUES(NEW.FWDD); END")}));
    } else {
        // pg_trigger_depth() = 1 keeps the trigger's own insert from firing the trigger again.
        QVERIFY(depot.execute(
            {QStringLiteral("CREATE FUNCTION meanwhile() RETURNS trigger AS $$ BEGIN "
                            "IF pg_trigger_depth() = 1 THEN INSERT INTO TX_Site(FWDD) VALUES(NEW.FWDD); END IF; "
                            "RETURN NEW; END $$ LANGUAGE plpgsql"),
             QStringLiteral("CREATE TRIGGER meanwhile BEFORE INSERT ON TX_Site "
                            "FOR EACH ROW EXECUTE FUNCTION meanwhile()")}));
    }
    DestinationsDialog window;
    MessageRecorder messages;
    ControlOf<QComboBox>(&window, DestinationBox)->setEditText(QStringLiteral("深圳"));
    click(&window, AddButton);
    // The collision is reported like a duplicate found by the check: the duplicate text with no
    // icon.
    QCOMPARE(messages.texts(), QStringList{Duplicate});
    QCOMPARE(messages.last().icon, MessageIcon::NoIcon);
    QCOMPARE(entries(&window, Members[0]).size(), 5);
}

void TestLookupLists::failingStatementIsNoSuccess()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    DestinationsDialog window;
    // The window opened and filled its list before the rename, so only the statements run by Add
    // and Delete meet the missing table.
    QVERIFY(depot.execute({QStringLiteral("ALTER TABLE TX_Site RENAME TO TX_Site_Gone")}));
    MessageRecorder messages;
    ControlOf<QComboBox>(&window, DestinationBox)->setEditText(QStringLiteral("深圳"));
    click(&window, AddButton);
    click(&window, DeleteButton);
    // Exactly one of the three messages asks yes or no with No as default, and the loop below
    // requires the other two to be database-failure errors.
    QCOMPARE(messages.texts(MessageButtons::YesNoDefaultNo).size(), 1);
    QCOMPARE(messages.count(), 3);
    for (const MessageRequest &message : messages.messages()) {
        if (message.buttons == MessageButtons::YesNoDefaultNo)
            continue;
        QCOMPARE(message.title, QStringLiteral("错误"));
        QVERIFY2(message.text.startsWith(QStringLiteral("数据库操作失败")), qPrintable(message.text));
    }
}

void TestLookupLists::enterAddsOnlyWithADefaultButton()
{
    TempDepot depot;
    MessageRecorder messages;
    GoodsNamesDialog goodsNames;
    auto *namesBox = ControlOf<QComboBox>(&goodsNames, GoodsNameBox);
    // Goods names has Add as its default button, so Return in the box adds the typed value and
    // leaves the window open.
    namesBox->setEditText(QStringLiteral("家具"));
    goodsNames.show();
    QVERIFY(QTest::qWaitForWindowActive(&goodsNames));
    namesBox->setFocus();
    QTest::keyClick(namesBox, Qt::Key_Return);
    QCOMPARE(messages.texts(), QStringList{Added});
    QVERIFY(storedValues(Members[1]).contains(QStringLiteral("家具")));
    QVERIFY(goodsNames.isVisible());

    messages.clear();
    DestinationsDialog site;
    auto *destinationBox = ControlOf<QComboBox>(&site, DestinationBox);
    destinationBox->setEditText(QStringLiteral("深圳"));
    site.show();
    QVERIFY(QTest::qWaitForWindowActive(&site));
    destinationBox->setFocus();
    // Destinations has no default button, so Return in its box shows nothing and stores nothing.
    QTest::keyClick(destinationBox, Qt::Key_Return);
    QCOMPARE(messages.count(), 0);
    QVERIFY(!storedValues(Members[0]).contains(QStringLiteral("深圳")));
}

void TestLookupLists::enterPressesTheFocusedButton()
{
    TempDepot depot;
    MessageRecorder messages;
    DestinationsDialog site;
    ControlOf<QComboBox>(&site, DestinationBox)->setEditText(QStringLiteral("深圳"));
    site.show();
    QVERIFY(QTest::qWaitForWindowActive(&site));
    // Return goes to the focused button even when that button is not the default.
    QVERIFY(FocusControl(ControlOf<QWidget>(&site, LookupListForm::AddButton)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(messages.texts(), QStringList{Added});
    QVERIFY(storedValues(Members[0]).contains(QStringLiteral("深圳")));
}

TOVIX_TEST_MAIN(TestLookupLists)
#include "tst_LookupLists.moc"
