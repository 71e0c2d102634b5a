/*
 * Drives the waybill entry dialog through Qt Test and checks what a clerk would see: the layout,
 * the tab order, the entry list, the messages and the rows the list collects. Each test opens a
 * depot (a TempDepot, or the depot of a store row), then builds a fresh WaybillEntryWindow so that
 * its constructor loads from that depot. Controls are reached by form id through ControlOf,
 * TextOf, SetBoxText and SetFieldText. A MessageRecorder catches every message box, and answers
 * can be queued on it. The helpers below fill the form, press the add button, send context-menu
 * events, and look up the list menu and its actions. A QTest slot named with _data supplies the
 * rows for the slot of the same name.
 */
#include "ControlInput.h"
#include "ControlOf.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "EntryListOf.h"
#include "MessageRecorder.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "TovixApp.h"
#include "WaybillEntryList.h"
#include "WaybillEntryWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using enum WaybillEntryForm::Id;

namespace {

// The user name that init installs as the current user. Tests expect it back in the read-only
// issuer field and in the issuer column of every row they add.
const QString Issuer = QStringLiteral("李开票");

// Fills the form with a waybill whose every field is told apart.
void fillForm(WaybillEntryWindow *dialog, const QString &tag = QString())
{
    // The tag is appended so that forms filled twice can be told apart. For example, tag "1" turns
    // the receiver into "张收1" and the pieces into "3件1". An empty tag gives the bare values.
    SetBoxText(dialog, DestinationBox, QStringLiteral("北京") + tag);
    SetBoxText(dialog, ReceiverBox, QStringLiteral("张收") + tag);
    SetBoxText(dialog, ReceiverPhoneBox, QStringLiteral("13800000001") + tag);
    SetFieldText(dialog, AddressEdit, QStringLiteral("长安街1号") + tag);
    SetBoxText(dialog, GoodsNameBox, QStringLiteral("日用百货") + tag);
    SetFieldText(dialog, PiecesEdit, QStringLiteral("3件") + tag);
    SetFieldText(dialog, WeightEdit, QStringLiteral("20kg") + tag);
    SetBoxText(dialog, PayMethodBox, QStringLiteral("现付") + tag);
    // Freight and insured take no tag. Every filled form therefore carries the same 15.00 and
    // 200.00, whatever tag was passed.
    SetFieldText(dialog, FreightEdit, QStringLiteral("15.00"));
    SetFieldText(dialog, InsuredEdit, QStringLiteral("200.00"));
    SetBoxText(dialog, SenderBox, QStringLiteral("王发") + tag);
    SetBoxText(dialog, SenderPhoneBox, QStringLiteral("13900000002") + tag);
    SetFieldText(dialog, RemarksEdit, QStringLiteral("易碎") + tag);
}

// Clicks the add button with the mouse, so the row is added through the button's click, as a clerk
// would add it. Whether a row actually appears depends on the dialog's own checks, such as the
// single-record limit.
void addToList(WaybillEntryWindow *dialog)
{
    QTest::mouseClick(ControlOf<QPushButton>(dialog, AddButton), Qt::LeftButton);
}

// Sends a right click's context-menu event to a control of the dialog.
void rightClick(QWidget *target)
{
    // The point (5, 5) lies inside any control big enough to show. The event carries it both in
    // the target's coordinates and, through mapToGlobal, in screen coordinates. sendEvent delivers
    // the event at once, without going through the event queue.
    const QPoint local(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &event);
}

QMenu *listMenu(WaybillEntryWindow *dialog)
{
    // Finds the context menu among the dialog's descendants by the ListMenu id.
    // contextMenuOnlyForAFilledList checks that it exists before the list ever has a row.
    return ControlOf<QMenu>(dialog, ListMenu);
}

QAction *menuItem(WaybillEntryWindow *dialog, int id)
{
    // Looks up a menu action by its id. Tests trigger the action directly, so Modify, Delete and
    // Delete All can be run without the menu being shown.
    return ControlOf<QAction>(listMenu(dialog), id);
}

} // namespace

// Qt Test runs these private slots in declaration order and calls init before each of them and
// before each data row. Every test builds its own dialog, so no dialog state carries from one test
// to the next.
class TestWaybillEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void buildsTheTemplate();
    void placesTheFieldsOnTheGrid();
    void followsTheTabOrder();
    void setsUpTheEntryList();
    // AddStoreRows supplies the "store" column that loadsChoiceListsReversed reads with QFETCH.
    // Each store row therefore runs the test against its own depot.
    void loadsChoiceListsReversed_data() { AddStoreRows(); }
    void loadsChoiceListsReversed();
    void addCopiesTheFormAndClearsTheGoods();
    void addHonoursTheSingleRecordLimit_data();
    void addHonoursTheSingleRecordLimit();
    void goodsPaymentGoesIntoItsColumn_data();
    void goodsPaymentGoesIntoItsColumn();
    void radioButtonsOpenTheGoodsAmount();
    void formatsAmountsOnLeaving_data();
    void formatsAmountsOnLeaving();
    void modifyPutsTheRowBack();
    void modifyKeepsThePaymentOfARowWithout();
    void modifyAndDeleteNeedASelection_data();
    void modifyAndDeleteNeedASelection();
    void deletesSelectedAndAllRows();
    void manualNumberingRestoresTheNumber();
    void contextMenuOnlyForAFilledList();
    void keysWalkTheWholeTabOrder_data();
    void keysWalkTheWholeTabOrder();
    void enterPressesTheAddButton();
    void generateNumberResetsTheWaybillFields();
    void closingWithPendingRowsAsks_data();
    void closingWithPendingRowsAsks();
    void addRefusesWhatCannotBeStored_data();
    void addRefusesWhatCannotBeStored();
    void altAReadsTheAmountBeingTyped_data();
    void altAReadsTheAmountBeingTyped();
};

// This runs before every test because generateNumberResetsTheWaybillFields switches the current
// user to another name. Without the reset, later tests would see that name in the issuer field.
void TestWaybillEntry::init()
{
    TheApp().m_CurrentUser = Issuer;
}

void TestWaybillEntry::buildsTheTemplate()
{
    TempDepot depot;
    // The recorder is created before the dialog, so any message raised while the dialog is being
    // built is counted. The check at the end expects none.
    MessageRecorder messages;
    WaybillEntryWindow dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("销售开票"));
    // An equal minimum and maximum size means the dialog cannot be resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

    const QStringList labels{QStringLiteral("开票日期："), QStringLiteral("编　　号："), QStringLiteral("开票人员："),
                             QStringLiteral("发　　往："), QStringLiteral("收  货  人："), QStringLiteral("联系电话："),
                             QStringLiteral("收货地址："), QStringLiteral("规格名称："), QStringLiteral("件　　数："),
                             QStringLiteral("货物重量："), QStringLiteral("付款方式："), QStringLiteral("运　　费："),
                             QStringLiteral("保价金额："), QStringLiteral("货款结算："), QStringLiteral("货款金额："),
                             QStringLiteral("发  货  人："), QStringLiteral("备注信息：")};
    QStringList shown;
    // Gathers the text of every label in the dialog, wherever it sits among the group boxes.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        shown << label->text();
    for (const QString &label : labels)
        QVERIFY2(shown.contains(label), qPrintable(label));
    // The phone label appears twice, once for the receiver and once for the sender. A plain
    // contains check would pass with only one of them, so the count is checked as well.
    QCOMPARE(shown.count(QStringLiteral("联系电话：")), 2);
    QCOMPARE(ControlOf<QLabel>(&dialog, AddressLabel)->text(), QStringLiteral("收货地址："));
    QCOMPARE(ControlOf<QLabel>(&dialog, RemarksLabel)->text(), QStringLiteral("备注信息："));
    QCOMPARE(ControlOf<QLabel>(&dialog, GoodsAmountLabel)->text(), QStringLiteral("货款金额："));

    QStringList groups;
    for (const QGroupBox *group : dialog.findChildren<QGroupBox *>())
        groups << group->title();
    // The titles are compared in the order findChildren returns the group boxes, so reordering the
    // groups' creation changes this list.
    QCOMPARE(groups, (QStringList{QStringLiteral("票据信息"), QStringLiteral("收货信息"), QStringLiteral("货物信息"),
                                  QStringLiteral("发货信息")}));

    QCOMPARE(ControlOf<QPushButton>(&dialog, AddButton)->text(), QStringLiteral("添加到列表(&A)"));
    // Being the default button is what enterPressesTheAddButton relies on when the add button has
    // focus.
    QVERIFY(ControlOf<QPushButton>(&dialog, AddButton)->isDefault());
    QCOMPARE(ControlOf<QPushButton>(&dialog, SaveButton)->text(), QStringLiteral("保存/套票打印(&T)"));
    QCOMPARE(ControlOf<QPushButton>(&dialog, PlainPrintButton)->text(), QStringLiteral("保存/普通打印(&P)"));
    QVERIFY(ControlOf<QPushButton>(&dialog, PlainPrintButton)->isEnabled());
    QCOMPARE(ControlOf<QRadioButton>(&dialog, CollectRadio)->text(), QStringLiteral("代收"));
    QCOMPARE(ControlOf<QRadioButton>(&dialog, AdvanceRadio)->text(), QStringLiteral("垫付"));
    QVERIFY(!ControlOf<QRadioButton>(&dialog, CollectRadio)->isChecked());
    QVERIFY(!ControlOf<QRadioButton>(&dialog, AdvanceRadio)->isChecked());
    QCOMPARE(ControlOf<QCheckBox>(&dialog, SingleRecordCheck)->text(), QStringLiteral("限制录入一条记录"));
    QVERIFY(ControlOf<QCheckBox>(&dialog, SingleRecordCheck)->isChecked());
    QCOMPARE(ControlOf<QCheckBox>(&dialog, ManualNumberCheck)->text(), QStringLiteral("手动编号"));
    QVERIFY(!ControlOf<QCheckBox>(&dialog, ManualNumberCheck)->isChecked());
    QVERIFY(!ControlOf<QLineEdit>(&dialog, GoodsAmountEdit)->isEnabled());

    QVERIFY(ControlOf<QLineEdit>(&dialog, NumberEdit)->isReadOnly());
    QVERIFY(ControlOf<QLineEdit>(&dialog, IssuerEdit)->isReadOnly());
    QCOMPARE(TextOf(&dialog, IssuerEdit), Issuer);
    // The generated number must start with today's date in yyyyMMdd form. The rest of the number
    // is not checked.
    QVERIFY(TextOf(&dialog, NumberEdit).startsWith(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    auto *date = ControlOf<QDateEdit>(&dialog, DateEdit);
    QCOMPARE(date->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    QVERIFY(date->calendarPopup());
    QCOMPARE(date->date(), QDate::currentDate());
    // Each choice box must accept free text as well as its list entries. On failure, the id of the
    // box is printed.
    for (int box : {DestinationBox, ReceiverBox, ReceiverPhoneBox, GoodsNameBox, PayMethodBox, SenderBox, SenderPhoneBox})
        QVERIFY2(ControlOf<QComboBox>(&dialog, box)->isEditable(), qPrintable(QString::number(box)));
    // The amount fields start in two-decimal form, which is the same form formatsAmountsOnLeaving
    // expects after an empty entry.
    QCOMPARE(TextOf(&dialog, FreightEdit), QStringLiteral("0.00"));
    QCOMPARE(TextOf(&dialog, InsuredEdit), QStringLiteral("0.00"));
    QCOMPARE(messages.count(), 0);
}

void TestWaybillEntry::placesTheFieldsOnTheGrid()
{
    TempDepot depot;
    // VerifyTemplate compares each listed control against the layout the dialog actually builds.
    // The numbers are passed exactly as listed, with a mismatch failing the test.
    WaybillEntryWindow dialog;
    // 编号 1006 is four units wider than its column, for a whole number.
    QVERIFY(VerifyTemplate(&dialog, {
        {1007, 57, 14, 73, 14},   {1006, 183, 14, 77, 14},  {1008, 309, 14, 73, 14},  {1019, 57, 57, 73, 14},
        {1020, 183, 57, 73, 14},  {1021, 309, 57, 73, 14},  {1057, 435, 57, 73, 14},  {1090, 57, 97, 73, 14},
        {1013, 183, 97, 73, 14},  {1017, 309, 97, 73, 14},  {1026, 435, 97, 73, 14},  {1018, 57, 123, 73, 14},
        {1015, 183, 123, 73, 14}, {1016, 435, 123, 73, 14}, {1053, 57, 166, 73, 14},  {1054, 183, 166, 73, 14},
        {1012, 309, 166, 199, 14}, {1025, 7, 200, 508, 123}, {1027, 216, 333, 75, 16}, {1028, 328, 333, 75, 16},
        {1125, 440, 333, 75, 16},
    }));
    // Dialog units depend on the font, so they are converted using the dialog's own font. The
    // checkbox position and the whole dialog size are then compared in pixels.
    const DialogUnits units(dialog.font());
    QCOMPARE(ControlOf<QWidget>(&dialog, SingleRecordCheck)->geometry().topLeft(), QPoint(units.x(7), units.y(339)));
    QCOMPARE(dialog.size(), units.size(522, 356));
}

void TestWaybillEntry::followsTheTabOrder()
{
    TempDepot depot;
    WaybillEntryWindow dialog;
    // This is the expected Tab sequence, from the destination box through to the date edit.
    const QList<int> order{DestinationBox, ReceiverBox, ReceiverPhoneBox, AddressEdit, GoodsNameBox, PiecesEdit, WeightEdit, PayMethodBox, FreightEdit, InsuredEdit, GoodsAmountEdit, SenderBox,
                           SenderPhoneBox, RemarksEdit, AddButton, SaveButton, PlainPrintButton, NumberEdit, EntryList, IssuerEdit, SingleRecordCheck, ManualNumberCheck, DateEdit};
    // For each pair of neighbours in the list, the loop follows the focus chain from the first and
    // checks that the next real tab stop is the second.
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget *from = ControlOf<QWidget>(&dialog, order.at(i));
        QWidget *next = from->nextInFocusChain();
        // Widgets are skipped if their name is empty or does not read as a non-zero number, such
        // as a combo box's unnamed inner line edit or a label. Widgets that Tab cannot reach, with
        // NoFocus or ClickFocus, are skipped as well.
        while (next->objectName().isEmpty() || next->objectName().toInt() == 0
               || next->focusPolicy() == Qt::NoFocus || next->focusPolicy() == Qt::ClickFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), QString::number(order.at(i + 1)));
    }
    // The radios lack the TabFocus bit, so they are not tab stops. keysWalkTheWholeTabOrder
    // depends on this when it walks past them.
    QCOMPARE(ControlOf<QRadioButton>(&dialog, CollectRadio)->focusPolicy() & Qt::TabFocus, 0);
    QCOMPARE(ControlOf<QRadioButton>(&dialog, AdvanceRadio)->focusPolicy() & Qt::TabFocus, 0);
}

void TestWaybillEntry::setsUpTheEntryList()
{
    TempDepot depot;
    WaybillEntryWindow dialog;
    WaybillEntryList *list = EntryListOf(&dialog);
    const QStringList headings{"开票日期", "编号", "开票人员", "发往", "收货人", "联系电话", "收货地址", "规格名称",
                               "件数", "货物重量", "付款方式", "运费", "保价金额", "代收金额", "垫付金额", "发货人",
                               "联系电话", "备注信息"};
    // The list has 18 columns, matching the 18 strings in a WaybillRow.
    QCOMPARE(list->model()->columnCount(), 18);
    for (int column = 0; column < 18; ++column) {
        QCOMPARE(list->model()->headerData(column, Qt::Horizontal).toString(), headings.at(column));
        // Columns 7 through 14 expect a width of 90 and every other column expects 0. For example,
        // column 3 expects 0 and column 10 expects 90.
        const int width = column >= 7 && column <= 14 ? 90 : 0;
        QCOMPARE(list->horizontalHeader()->sectionSize(column), width);
    }
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(list->showGrid());
    QCOMPARE(list->verticalHeader()->defaultSectionSize(), 20);

    fillForm(&dialog);
    addToList(&dialog);
    // Row height and alignment can only be checked on a real row, so one row is added first. The
    // cell checked is in column 7.
    QCOMPARE(list->rowHeight(0), 20);
    QCOMPARE(list->model()->index(0, 7).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

void TestWaybillEntry::loadsChoiceListsReversed()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    // The tables are rewritten before the dialog is built because the dialog's constructor loads
    // its choice lists from them. The sites are inserted as A, B, C, the spec table is emptied,
    // and the pay methods are inserted in one order.
    QVERIFY(depot.execute({"DELETE FROM TX_Site", "INSERT INTO TX_Site(FWDD) VALUES('A')",
                           "INSERT INTO TX_Site(FWDD) VALUES('B')", "INSERT INTO TX_Site(FWDD) VALUES('C')",
                           "DELETE FROM TX_Spec", "DELETE FROM TX_Pay",
                           QStringLiteral("INSERT INTO TX_Pay(FKFS) VALUES('现付')"),
                           QStringLiteral("INSERT INTO TX_Pay(FKFS) VALUES('代扣')")}));
    MessageRecorder messages;
    WaybillEntryWindow dialog;
    // Collects a combo box's entries in display order, which lets the expected order be compared
    // as a single list.
    const auto entries = [&dialog](int id) {
        QStringList items;
        auto *box = ControlOf<QComboBox>(&dialog, id);
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    };
    // The entries come out reversed from the order they were inserted. The box starts on index 0,
    // so the last site inserted, "C", is the one shown.
    QCOMPARE(entries(DestinationBox), (QStringList{"C", "B", "A"}));
    QCOMPARE(ControlOf<QComboBox>(&dialog, DestinationBox)->currentIndex(), 0);
    QCOMPARE(TextOf(&dialog, DestinationBox), QStringLiteral("C"));
    QCOMPARE(entries(PayMethodBox), (QStringList{QStringLiteral("代扣"), QStringLiteral("现付")}));
    QCOMPARE(TextOf(&dialog, PayMethodBox), QStringLiteral("代扣"));
    // With the spec table emptied, the goods box has no entries and shows empty text instead of
    // failing.
    QVERIFY(entries(GoodsNameBox).isEmpty());
    QCOMPARE(TextOf(&dialog, GoodsNameBox), QString());
    QCOMPARE(messages.count(), 0);
}

void TestWaybillEntry::addCopiesTheFormAndClearsTheGoods()
{
    TempDepot depot;
    WaybillEntryWindow dialog;
    dialog.show();
    // The window must be active because the test ends by waiting for keyboard focus to reach the
    // receiver box.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // A fixed date makes the first column of the expected row predictable.
    ControlOf<QDateEdit>(&dialog, DateEdit)->setDate(QDate(2026, 3, 9));
    fillForm(&dialog);
    // The number is read before the add because it is expected unchanged both in the row and in
    // the field afterwards.
    const QString number = TextOf(&dialog, NumberEdit);
    addToList(&dialog);

    WaybillEntryList *list = EntryListOf(&dialog);
    QCOMPARE(list->RowCount(), 1);
    // The two goods-payment columns hold 0.00 because no radio was chosen before adding.
    const WaybillRow expected{"2026-03-09", number, Issuer, "北京", "张收", "13800000001", "长安街1号", "日用百货",
                              "3件", "20kg", "现付", "15.00", "200.00", "0.00", "0.00", "王发", "13900000002",
                              "易碎"};
    QCOMPARE(list->Row(0), expected);

    // The goods part is cleared, the rest stays for the next waybill.
    QCOMPARE(TextOf(&dialog, PiecesEdit), QString());
    QCOMPARE(TextOf(&dialog, WeightEdit), QString());
    QCOMPARE(TextOf(&dialog, FreightEdit), QStringLiteral("0.00"));
    QCOMPARE(TextOf(&dialog, InsuredEdit), QStringLiteral("0.00"));
    QCOMPARE(TextOf(&dialog, GoodsAmountEdit), QString());
    QVERIFY(!ControlOf<QLineEdit>(&dialog, GoodsAmountEdit)->isEnabled());
    // Each of these fields keeps its value after the add, paired with the text it must still show.
    const QList<std::pair<int, QString>> kept{
        {DestinationBox, "北京"},      {ReceiverBox, "张收"}, {ReceiverPhoneBox, "13800000001"}, {AddressEdit, "长安街1号"}, {GoodsNameBox, "日用百货"},
        {PayMethodBox, "现付"},      {SenderBox, "王发"}, {SenderPhoneBox, "13900000002"}, {RemarksEdit, "易碎"},      {NumberEdit, number},
        {IssuerEdit, Issuer}};
    for (const auto &[id, text] : kept)
        QCOMPARE(TextOf(&dialog, id), text);
    QCOMPARE(ControlOf<QDateEdit>(&dialog, DateEdit)->date(), QDate(2026, 3, 9));
    // Focus may arrive after the click returns, so the test polls while processing events. The
    // receiver text is then expected to be selected, so typing the next receiver replaces it.
    QVERIFY(QTest::qWaitFor([&dialog] { return ControlOf<QWidget>(&dialog, ReceiverBox)->hasFocus(); }));
    QCOMPARE(ControlOf<QComboBox>(&dialog, ReceiverBox)->lineEdit()->selectedText(), QStringLiteral("张收"));
}

void TestWaybillEntry::addHonoursTheSingleRecordLimit_data()
{
    QTest::addColumn<bool>("limit");
    QTest::newRow("limit on") << true;
    QTest::newRow("limit off") << false;
}

void TestWaybillEntry::addHonoursTheSingleRecordLimit()
{
    QFETCH(bool, limit);
    TempDepot depot;
    MessageRecorder messages;
    WaybillEntryWindow dialog;
    // The limit checkbox starts checked, as buildsTheTemplate shows. This sets it for each data
    // row.
    ControlOf<QCheckBox>(&dialog, SingleRecordCheck)->setChecked(limit);
    fillForm(&dialog, QStringLiteral("1"));
    addToList(&dialog);
    fillForm(&dialog, QStringLiteral("2"));
    addToList(&dialog);

    WaybillEntryList *list = EntryListOf(&dialog);
    if (limit) {
        // With the limit on, the second add is refused with a single error message and the first
        // row stays. The form is not cleared, which is why pieces still read "3件2".
        QCOMPARE(list->RowCount(), 1);
        QCOMPARE(list->Row(0).at(OrderField::Receiver), QStringLiteral("张收1"));
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, QStringLiteral("非常对不起！\n\n系统设置只允许录入一条货运记录！"));
        QCOMPARE(messages.last().title, QStringLiteral("提示："));
        QCOMPARE(messages.last().icon, MessageIcon::Error);
        // The refused form is left as it was.
        QCOMPARE(TextOf(&dialog, PiecesEdit), QStringLiteral("3件2"));
    } else {
        // With the limit off, both rows are kept and the newest one is inserted at the top: Row(0)
        // is tag 2 and Row(1) is tag 1.
        QCOMPARE(list->RowCount(), 2);
        QCOMPARE(list->Row(0).at(OrderField::Receiver), QStringLiteral("张收2"));
        QCOMPARE(list->Row(1).at(OrderField::Receiver), QStringLiteral("张收1"));
        QCOMPARE(messages.count(), 0);
    }
}

void TestWaybillEntry::goodsPaymentGoesIntoItsColumn_data()
{
    QTest::addColumn<int>("radio");
    QTest::addColumn<QString>("collected");
    QTest::addColumn<QString>("advanced");

    // A radio value of 0 means no radio is clicked, so both goods-payment columns hold 0.00.
    // Otherwise, 88.50 goes into the column of the chosen radio, and the other column holds 0.00.
    QTest::newRow("neither") << 0 << "0.00" << "0.00";
    QTest::newRow("代收") << int(CollectRadio) << "88.50" << "0.00";
    QTest::newRow("垫付") << int(AdvanceRadio) << "0.00" << "88.50";
}

void TestWaybillEntry::goodsPaymentGoesIntoItsColumn()
{
    QFETCH(int, radio);
    QFETCH(QString, collected);
    QFETCH(QString, advanced);
    TempDepot depot;
    WaybillEntryWindow dialog;
    fillForm(&dialog);
    if (radio != 0) {
        // Clicking a radio enables the goods amount field, which is why the amount can only be
        // typed after the click.
        QTest::mouseClick(ControlOf<QRadioButton>(&dialog, radio), Qt::LeftButton);
        SetFieldText(&dialog, GoodsAmountEdit, QStringLiteral("88.50"));
    }
    addToList(&dialog);

    const WaybillRow row = EntryListOf(&dialog)->Row(0);
    QCOMPARE(row.at(OrderField::Collected), collected);
    QCOMPARE(row.at(OrderField::Advanced), advanced);
    // After the add, the payment part resets: the label reverts, both radios are cleared, and the
    // amount field is disabled and emptied.
    QCOMPARE(ControlOf<QLabel>(&dialog, GoodsAmountLabel)->text(), QStringLiteral("货款金额："));
    QVERIFY(!ControlOf<QRadioButton>(&dialog, CollectRadio)->isChecked());
    QVERIFY(!ControlOf<QRadioButton>(&dialog, AdvanceRadio)->isChecked());
    QVERIFY(!ControlOf<QLineEdit>(&dialog, GoodsAmountEdit)->isEnabled());
    QCOMPARE(TextOf(&dialog, GoodsAmountEdit), QString());
}

void TestWaybillEntry::radioButtonsOpenTheGoodsAmount()
{
    TempDepot depot;
    WaybillEntryWindow dialog;
    auto *collect = ControlOf<QRadioButton>(&dialog, CollectRadio);
    auto *advance = ControlOf<QRadioButton>(&dialog, AdvanceRadio);
    auto *amount = ControlOf<QLineEdit>(&dialog, GoodsAmountEdit);
    auto *label = ControlOf<QLabel>(&dialog, GoodsAmountLabel);

    QTest::mouseClick(collect, Qt::LeftButton);
    QVERIFY(collect->isChecked());
    QVERIFY(amount->isEnabled());
    // Choosing a payment enables the amount field at 0.00 and renames its label to match the
    // choice.
    QCOMPARE(amount->text(), QStringLiteral("0.00"));
    QCOMPARE(label->text(), QStringLiteral("代收金额："));

    amount->setText(QStringLiteral("10.00"));
    QTest::mouseClick(advance, Qt::LeftButton);
    QVERIFY(advance->isChecked());
    QVERIFY(!collect->isChecked());
    QCOMPARE(amount->text(), QStringLiteral("0.00"));
    QCOMPARE(label->text(), QStringLiteral("垫付金额："));

    // A second click on the chosen button keeps it chosen.
    QTest::mouseClick(advance, Qt::LeftButton);
    QVERIFY(advance->isChecked());
}

void TestWaybillEntry::formatsAmountsOnLeaving_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // The same typed values are tried in each amount field. Each row name starts with the field's
    // id so that the rows stay distinct.
    for (int field : {FreightEdit, InsuredEdit, GoodsAmountEdit}) {
        const QByteArray id = QByteArray::number(field);
        // Text that cannot be read as an amount is left untouched for correcting. An empty field
        // becomes 0.00, "12.5" becomes 12.50, the trailing "元" is dropped from "7元", the thousands
        // comma is removed from "1,500", and full-width digits are read as ordinary digits.
        QTest::newRow(id + " abc stays for correcting") << field << "abc" << "abc";
        QTest::newRow(id + " empty") << field << "" << "0.00";
        QTest::newRow(id + " 12.5") << field << "12.5" << "12.50";
        QTest::newRow(id + " 7元") << field << QStringLiteral("7元") << "7.00";
        QTest::newRow(id + " 1,500") << field << "1,500" << "1500.00";
        QTest::newRow(id + " full-width 200") << field << QStringLiteral("２００") << "200.00";
    }
    // The pieces and weight fields are not amounts, so they keep what was typed.
    QTest::newRow("pieces stay as typed") << int(PiecesEdit) << "12.5" << "12.5";
    QTest::newRow("weight stays as typed") << int(WeightEdit) << QStringLiteral("7元") << QStringLiteral("7元");
}

void TestWaybillEntry::formatsAmountsOnLeaving()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TempDepot depot;
    WaybillEntryWindow dialog;
    // The collect radio is clicked first so that the goods amount field is enabled and can take
    // focus. The other fields are unaffected by the click.
    QTest::mouseClick(ControlOf<QRadioButton>(&dialog, CollectRadio), Qt::LeftButton);
    auto *edit = ControlOf<QLineEdit>(&dialog, field);
    QVERIFY(FocusControl(edit));
    // Selecting all and deleting empties the field of its starting "0.00" before typing.
    edit->selectAll();
    edit->del();
    TypeText(edit, typed);
    // While the field still has focus, the text stays exactly as typed. Formatting happens only
    // when focus moves to the remarks field.
    QCOMPARE(edit->text(), typed);
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, RemarksEdit)));
    QCOMPARE(edit->text(), shown);
}

void TestWaybillEntry::modifyPutsTheRowBack()
{
    TempDepot depot;
    WaybillEntryWindow dialog;
    // This test adds two rows, so the single-record limit, which starts checked, is switched off
    // first.
    ControlOf<QCheckBox>(&dialog, SingleRecordCheck)->setChecked(false);
    fillForm(&dialog, QStringLiteral("1"));
    QTest::mouseClick(ControlOf<QRadioButton>(&dialog, CollectRadio), Qt::LeftButton);
    SetFieldText(&dialog, GoodsAmountEdit, QStringLiteral("66.00"));
    addToList(&dialog);
    fillForm(&dialog, QStringLiteral("2"));
    QTest::mouseClick(ControlOf<QRadioButton>(&dialog, AdvanceRadio), Qt::LeftButton);
    SetFieldText(&dialog, GoodsAmountEdit, QStringLiteral("77.00"));
    addToList(&dialog);
    fillForm(&dialog, QStringLiteral("3"));
    // Form 3 and a changed number fill the form before the modify, to show that the modify
    // overwrites the waybill fields but keeps the number.
    SetFieldText(&dialog, NumberEdit, QStringLiteral("form number"));

    WaybillEntryList *list = EntryListOf(&dialog);
    // New rows go to the top, so row 1 is the tag "1" row with the collected 66.00. It is copied
    // before the modify, because the modify removes it from the list.
    const WaybillRow collectedRow = list->Row(1);
    list->selectRow(1);
    menuItem(&dialog, ModifyItem)->trigger();

    QCOMPARE(list->RowCount(), 1);
    QCOMPARE(list->Row(0).at(OrderField::Receiver), QStringLiteral("张收2"));
    const QList<std::pair<int, int>> copied{{DestinationBox, OrderField::Destination}, {ReceiverBox, OrderField::Receiver},
                                            {ReceiverPhoneBox, OrderField::ReceiverPhone}, {AddressEdit, OrderField::ReceiverAddress},
                                            {GoodsNameBox, OrderField::GoodsName},         {PiecesEdit, OrderField::Pieces},
                                            {WeightEdit, OrderField::Weight},       {PayMethodBox, OrderField::PayMethod},
                                            {FreightEdit, OrderField::Freight},      {InsuredEdit, OrderField::Insured},
                                            {SenderBox, OrderField::Sender},       {SenderPhoneBox, OrderField::SenderPhone},
                                            {RemarksEdit, OrderField::Remarks}};
    // Each of the 13 form fields must now hold the matching cell of the removed row.
    for (const auto &[id, cell] : copied)
        QCOMPARE(TextOf(&dialog, id), collectedRow.at(cell));
    QCOMPARE(TextOf(&dialog, NumberEdit), QStringLiteral("form number"));
    // The row's collected amount brings back the collect radio, an enabled amount field holding
    // 66.00, and the collect label.
    QVERIFY(ControlOf<QRadioButton>(&dialog, CollectRadio)->isChecked());
    QVERIFY(!ControlOf<QRadioButton>(&dialog, AdvanceRadio)->isChecked());
    QVERIFY(ControlOf<QLineEdit>(&dialog, GoodsAmountEdit)->isEnabled());
    QCOMPARE(TextOf(&dialog, GoodsAmountEdit), QStringLiteral("66.00"));
    QCOMPARE(ControlOf<QLabel>(&dialog, GoodsAmountLabel)->text(), QStringLiteral("代收金额："));

    list->selectRow(0);
    // Modifying the remaining tag "2" row switches the form to the advance radio with 77.00 and
    // leaves the list empty.
    menuItem(&dialog, ModifyItem)->trigger();
    QVERIFY(ControlOf<QRadioButton>(&dialog, AdvanceRadio)->isChecked());
    QVERIFY(!ControlOf<QRadioButton>(&dialog, CollectRadio)->isChecked());
    QCOMPARE(TextOf(&dialog, GoodsAmountEdit), QStringLiteral("77.00"));
    QCOMPARE(ControlOf<QLabel>(&dialog, GoodsAmountLabel)->text(), QStringLiteral("垫付金额："));
    QVERIFY(list->IsEmpty());
}

void TestWaybillEntry::modifyKeepsThePaymentOfARowWithout()
{
    TempDepot depot;
    WaybillEntryWindow dialog;
    fillForm(&dialog);
    // The added row has neither goods payment, so both of its payment columns are 0.00.
    addToList(&dialog);
    // An advance payment of 5.00 is put on the form after the add, separately from the stored row.
    QTest::mouseClick(ControlOf<QRadioButton>(&dialog, AdvanceRadio), Qt::LeftButton);
    SetFieldText(&dialog, GoodsAmountEdit, QStringLiteral("5.00"));

    EntryListOf(&dialog)->selectRow(0);
    menuItem(&dialog, ModifyItem)->trigger();
    QVERIFY(EntryListOf(&dialog)->IsEmpty());
    // The row has no payment of its own, so the form keeps the advance choice, the 5.00 and the
    // advance label. The receiver is still copied back from the row.
    QVERIFY(ControlOf<QRadioButton>(&dialog, AdvanceRadio)->isChecked());
    QVERIFY(!ControlOf<QRadioButton>(&dialog, CollectRadio)->isChecked());
    QCOMPARE(TextOf(&dialog, GoodsAmountEdit), QStringLiteral("5.00"));
    QCOMPARE(ControlOf<QLabel>(&dialog, GoodsAmountLabel)->text(), QStringLiteral("垫付金额："));
    QCOMPARE(TextOf(&dialog, ReceiverBox), QStringLiteral("张收"));
}

void TestWaybillEntry::modifyAndDeleteNeedASelection_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("修改") << int(ModifyItem);
    QTest::newRow("删除") << int(DeleteItem);
}

void TestWaybillEntry::modifyAndDeleteNeedASelection()
{
    QFETCH(int, command);
    TempDepot depot;
    MessageRecorder messages;
    WaybillEntryWindow dialog;
    fillForm(&dialog);
    addToList(&dialog);
    // With the selection cleared, Modify and Delete each show the same information message and
    // leave the one row in place.
    EntryListOf(&dialog)->clearSelection();
    menuItem(&dialog, command)->trigger();
    QCOMPARE(EntryListOf(&dialog)->RowCount(), 1);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("没有选择记录"));
    QCOMPARE(messages.last().title, QStringLiteral("提示:"));
    QCOMPARE(messages.last().icon, MessageIcon::Information);
}

void TestWaybillEntry::deletesSelectedAndAllRows()
{
    TempDepot depot;
    MessageRecorder messages;
    WaybillEntryWindow dialog;
    ControlOf<QCheckBox>(&dialog, SingleRecordCheck)->setChecked(false);
    // This adds tags 1 to 4. Newest on top, the list reads 4, 3, 2, 1.
    for (const QString tag : {"1", "2", "3", "4"}) {
        fillForm(&dialog, tag);
        addToList(&dialog);
    }
    WaybillEntryList *list = EntryListOf(&dialog);
    list->clearSelection();
    // Rows 0 and 2, tags 4 and 2, are selected as whole rows. Deleting them leaves tag 3 above tag
    // 1.
    list->selectionModel()->select(list->model()->index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->selectionModel()->select(list->model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    menuItem(&dialog, DeleteItem)->trigger();
    QCOMPARE(list->RowCount(), 2);
    QCOMPARE(list->Row(0).at(OrderField::Receiver), QStringLiteral("张收3"));
    QCOMPARE(list->Row(1).at(OrderField::Receiver), QStringLiteral("张收1"));

    // Deleting every row asks first, No being the answer at hand.
    list->clearSelection();
    // A single queued No makes the first Delete All keep both rows. The question defaults to No,
    // and its text includes the count, "全部 2 条".
    messages.queueAnswer(MessageAnswer::No);
    menuItem(&dialog, DeleteAllItem)->trigger();
    QCOMPARE(list->RowCount(), 2);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().buttons, MessageButtons::YesNoDefaultNo);
    QVERIFY(messages.last().text.contains(QStringLiteral("全部 2 条")));
    // The second Delete All runs with no answer queued and ends with the list empty. It works with
    // nothing selected.
    menuItem(&dialog, DeleteAllItem)->trigger();
    QVERIFY(list->IsEmpty());
}

void TestWaybillEntry::manualNumberingRestoresTheNumber()
{
    TempDepot depot;
    WaybillEntryWindow dialog;
    auto *number = ControlOf<QLineEdit>(&dialog, NumberEdit);
    auto *manual = ControlOf<QCheckBox>(&dialog, ManualNumberCheck);
    // The generated number is kept so that it can be compared after manual numbering is switched
    // off again.
    const QString generated = number->text();

    QTest::mouseClick(manual, Qt::LeftButton);
    QVERIFY(manual->isChecked());
    // Manual numbering makes the number editable and clears it for typing.
    QVERIFY(!number->isReadOnly());
    QCOMPARE(number->text(), QString());
    number->setText(QStringLiteral("HAND-001"));

    // Switching manual numbering off discards the hand-typed "HAND-001", makes the field read-only
    // again and restores the earlier generated number.
    QTest::mouseClick(manual, Qt::LeftButton);
    QVERIFY(!manual->isChecked());
    QVERIFY(number->isReadOnly());
    QCOMPARE(number->text(), generated);
}

void TestWaybillEntry::contextMenuOnlyForAFilledList()
{
    TempDepot depot;
    WaybillEntryWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    WaybillEntryList *list = EntryListOf(&dialog);
    QMenu *menu = listMenu(&dialog);
    QVERIFY(menu);

    // With an empty list, right-clicking neither the list viewport nor the dialog shows the menu.
    rightClick(list->viewport());
    QVERIFY(!menu->isVisible());
    rightClick(&dialog);
    QVERIFY(!menu->isVisible());

    fillForm(&dialog);
    addToList(&dialog);
    rightClick(list->viewport());
    // Once a row exists, a right-click on the list shows the menu. The test polls because it waits
    // for the menu to become visible.
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QCOMPARE(menu->title(), QStringLiteral("CtrlList"));
    QStringList items;
    for (const QAction *action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->objectName() + QLatin1Char(' ') + action->text());
    QCOMPARE(items, (QStringList{QStringLiteral("32778 修改(&M)"), QStringLiteral("32779 删除(&D)"),
                                 QStringLiteral("-"), QStringLiteral("32780 全部删除(&A)")}));
    // Hiding the popup before the next right-click lets the later visibility check start from a
    // hidden menu.
    menu->hide();

    // Background of the dialog too.
    rightClick(ControlOf<QLabel>(&dialog, GoodsAmountLabel));
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    menu->hide();
}

void TestWaybillEntry::keysWalkTheWholeTabOrder_data()
{
    QTest::addColumn<int>("key");
    // Each key is tried over the whole tab walk, once with Enter and once with Tab.
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
}

void TestWaybillEntry::keysWalkTheWholeTabOrder()
{
    QFETCH(int, key);
    TempDepot depot;
    MessageRecorder messages;
    WaybillEntryWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The dialog opens with focus on the destination box, which is where the walk starts.
    QVERIFY(QTest::qWaitFor([&dialog] { return ControlOf<QWidget>(&dialog, DestinationBox)->hasFocus(); }));
    // A row in the entry list, so that it has cells to walk.
    fillForm(&dialog);
    addToList(&dialog);
    // Adding the row moves focus to the receiver box, so focus is put back on the destination box
    // before the walk.
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, DestinationBox)));

    // GoodsAmountEdit is disabled and skipped; the radio buttons are no tab
    // stops.
    const QList<int> walk{ReceiverBox, ReceiverPhoneBox, AddressEdit, GoodsNameBox, PiecesEdit, WeightEdit,
                          PayMethodBox, FreightEdit, InsuredEdit, SenderBox, SenderPhoneBox, RemarksEdit,
                          AddButton, SaveButton, PlainPrintButton, NumberEdit, EntryList, IssuerEdit,
                          SingleRecordCheck, ManualNumberCheck, DateEdit, DestinationBox};
    // Each step sends the key to whichever widget holds focus and expects focus on the next id.
    // The last step wraps around from the date edit back to the destination box.
    for (int next : walk) {
        QWidget *focus = QApplication::focusWidget();
        // On the action buttons Enter presses the button; Tab moves on.
        const bool actionButton = focus->objectName() == QString::number(AddButton)
            || focus->objectName() == QString::number(SaveButton)
            || focus->objectName() == QString::number(PlainPrintButton);
        QTest::keyClick(focus, actionButton ? Qt::Key_Tab : Qt::Key(key));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::number(next));
    }
    // Still one row and no message means that Enter in a field never added a row or raised a
    // refusal along the way.
    QCOMPARE(EntryListOf(&dialog)->RowCount(), 1);
    QCOMPARE(messages.count(), 0);
}

void TestWaybillEntry::enterPressesTheAddButton()
{
    TempDepot depot;
    MessageRecorder messages;
    WaybillEntryWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    fillForm(&dialog);
    auto *add = ControlOf<QPushButton>(&dialog, AddButton);
    QVERIFY(FocusControl(add));
    // Key_Enter on the focused add button adds the row. Focus then goes to the receiver box, as it
    // does after a mouse click on the button.
    QTest::keyClick(add, Qt::Key_Enter);
    QCOMPARE(EntryListOf(&dialog)->RowCount(), 1);
    QVERIFY(QTest::qWaitFor([&dialog] { return ControlOf<QWidget>(&dialog, ReceiverBox)->hasFocus(); }));

    // Enter in a field never presses the default button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(EntryListOf(&dialog)->RowCount(), 1);
    QCOMPARE(messages.count(), 0);
}

void TestWaybillEntry::generateNumberResetsTheWaybillFields()
{
    TempDepot depot;
    WaybillEntryWindow dialog;
    fillForm(&dialog);
    ControlOf<QDateEdit>(&dialog, DateEdit)->setDate(QDate(2025, 1, 2));
    QTest::mouseClick(ControlOf<QRadioButton>(&dialog, CollectRadio), Qt::LeftButton);
    SetFieldText(&dialog, GoodsAmountEdit, QStringLiteral("9.00"));
    // The number field is emptied so that the check afterwards can only pass if GenerateNumber
    // writes a new number.
    SetFieldText(&dialog, NumberEdit, QString());
    // The user is changed to test that GenerateNumber reads the issuer afresh. init restores the
    // user for the next test.
    TheApp().m_CurrentUser = QStringLiteral("换班员");

    dialog.GenerateNumber();
    QVERIFY(TextOf(&dialog, NumberEdit).startsWith(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    QCOMPARE(TextOf(&dialog, IssuerEdit), QStringLiteral("换班员"));
    // GenerateNumber empties the two phones, the address, pieces, weight and remarks, and puts
    // both amount fields back to 0.00.
    for (int emptied : {ReceiverPhoneBox, AddressEdit, PiecesEdit, WeightEdit, SenderPhoneBox, RemarksEdit})
        QCOMPARE(TextOf(&dialog, emptied), QString());
    QCOMPARE(TextOf(&dialog, FreightEdit), QStringLiteral("0.00"));
    QCOMPARE(TextOf(&dialog, InsuredEdit), QStringLiteral("0.00"));
    // Destination, receiver, goods name, pay method, sender, the goods amount and the chosen date
    // are all left as they were.
    QCOMPARE(TextOf(&dialog, DestinationBox), QStringLiteral("北京"));
    QCOMPARE(TextOf(&dialog, ReceiverBox), QStringLiteral("张收"));
    QCOMPARE(TextOf(&dialog, GoodsNameBox), QStringLiteral("日用百货"));
    QCOMPARE(TextOf(&dialog, PayMethodBox), QStringLiteral("现付"));
    QCOMPARE(TextOf(&dialog, SenderBox), QStringLiteral("王发"));
    QCOMPARE(TextOf(&dialog, GoodsAmountEdit), QStringLiteral("9.00"));
    QCOMPARE(ControlOf<QDateEdit>(&dialog, DateEdit)->date(), QDate(2025, 1, 2));
}

void TestWaybillEntry::closingWithPendingRowsAsks_data()
{
    QTest::addColumn<bool>("pending");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("typedOnly");

    // "pending" means the form was filled, and "typedOnly" means it was filled but never added.
    // "answer" is the reply to the close question, and "closed" is whether the dialog must be gone
    // afterwards.
    QTest::newRow("empty list closes at once") << false << int(MessageAnswer::No) << true << false;
    QTest::newRow("pending rows kept") << true << int(MessageAnswer::No) << false << false;
    QTest::newRow("pending rows discarded") << true << int(MessageAnswer::Yes) << true << false;
    QTest::newRow("typed goods kept") << true << int(MessageAnswer::No) << false << true;
    QTest::newRow("typed goods discarded") << true << int(MessageAnswer::Yes) << true << true;
}

void TestWaybillEntry::closingWithPendingRowsAsks()
{
    QFETCH(bool, pending);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(bool, typedOnly);
    TempDepot depot;
    // The recorder is given the row's answer, which the close question receives.
    MessageRecorder messages{MessageAnswer(answer)};
    auto *dialog = new WaybillEntryWindow;
    // With delete-on-close, the dialog deletes itself once it closes. The QPointer becomes null
    // when that happens, which is how the test tells a close from a refusal.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<WaybillEntryWindow> alive(dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    if (pending) {
        fillForm(dialog);
        if (!typedOnly)
            addToList(dialog);
    }
    dialog->close();
    // An empty form closes without asking. Rows in the list and goods only typed on the form each
    // raise one Yes/No question that defaults to No, and each has its own wording.
    QCOMPARE(messages.count(), pending ? 1 : 0);
    if (pending) {
        QCOMPARE(messages.last().buttons, MessageButtons::YesNoDefaultNo);
        QCOMPARE(messages.last().icon, MessageIcon::Question);
        QVERIFY(messages.last().text.contains(typedOnly ? QStringLiteral("还没有添加到列表") : QStringLiteral("没有保存")));
    }
    if (closed) {
        // Deletion goes through the event loop, so the test polls until the pointer clears.
        QVERIFY(QTest::qWaitFor([&alive] { return alive.isNull(); }));
        return;
    }
    QVERIFY(dialog->isVisible());
    // Declining the close leaves the dialog's content as it was: the added row, or the typed
    // freight of 15.00.
    QCOMPARE(EntryListOf(dialog)->RowCount(), typedOnly ? 0 : 1);
    if (typedOnly)
        QCOMPARE(TextOf(dialog, FreightEdit), QStringLiteral("15.00"));
    // Esc asks the same way.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCOMPARE(messages.count(), 2);
    QVERIFY(dialog->isVisible());
    // The dialog never closed, so the test deletes it itself.
    delete dialog;
}

void TestWaybillEntry::addRefusesWhatCannotBeStored_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");

    // Each row puts a value that cannot be stored into one field, and "named" is the field name
    // that the refusal message must start with. For the goods amount, "1,50" is refused even
    // though "1,500" is accepted as a thousands separator.
    QTest::newRow("freight in words") << int(FreightEdit) << QStringLiteral("2千") << QStringLiteral("运费");
    QTest::newRow("insured letters") << int(InsuredEdit) << "abc" << QStringLiteral("保价金额");
    QTest::newRow("collected with a decimal comma") << int(GoodsAmountEdit) << "1,50" << QStringLiteral("代收金额");
    QTest::newRow("no destination") << int(DestinationBox) << "" << QStringLiteral("发往");
    // A receiver of only spaces is refused, just as an empty destination is.
    QTest::newRow("blank receiver") << int(ReceiverBox) << "  " << QStringLiteral("收货人");
}

// A value that cannot be stored as meant is refused where the clerk commits
// the row: the message names the field, the cursor goes into it, and what
// was typed stays there to be corrected.
void TestWaybillEntry::addRefusesWhatCannotBeStored()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    TempDepot depot;
    MessageRecorder messages;
    WaybillEntryWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    fillForm(&dialog);
    // Collecting 10 makes the goods amount valid, so only the field under test can cause the
    // refusal.
    QTest::mouseClick(ControlOf<QRadioButton>(&dialog, CollectRadio), Qt::LeftButton);
    SetFieldText(&dialog, GoodsAmountEdit, QStringLiteral("10"));
    auto *control = ControlOf<QWidget>(&dialog, field);
    // Combo boxes take the text as edit text and line edits through setText. Focus does not move,
    // so no formatting runs before the add.
    if (auto *box = qobject_cast<QComboBox *>(control))
        box->setEditText(typed);
    else
        static_cast<QLineEdit *>(control)->setText(typed);
    addToList(&dialog);
    QVERIFY(EntryListOf(&dialog)->IsEmpty());
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.startsWith(named), qPrintable(messages.last().text));
    // Focus can land on the combo box itself or on a child inside it, so either one counts.
    QVERIFY(control->hasFocus() || control->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(TextOf(&dialog, field), typed);
    // The refused add must write nothing, so the query on TX_Client returns no rows.
    QCOMPARE(DepotRows(QStringLiteral("SELECT KHXM FROM TX_Client"), {QStringLiteral("KHXM")}).size(), 0);
}

void TestWaybillEntry::altAReadsTheAmountBeingTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    // Each row is a freight value typed into the field and the two-decimal value expected in the
    // row. Full-width commas and digits count as their ordinary forms, and both "￥" and "元" are
    // dropped.
    QTest::newRow("thousands separator") << "1,500" << "1500.00";
    QTest::newRow("full-width comma") << QStringLiteral("1，500") << "1500.00";
    QTest::newRow("full-width digits") << QStringLiteral("２００") << "200.00";
    QTest::newRow("yuan marks") << QStringLiteral("￥80元") << "80.00";
}

// Alt+A adds the row while the cursor is still in the freight field.
void TestWaybillEntry::altAReadsTheAmountBeingTyped()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TempDepot depot;
    MessageRecorder messages;
    WaybillEntryWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    fillForm(&dialog);
    auto *freight = ControlOf<QLineEdit>(&dialog, FreightEdit);
    QVERIFY(FocusControl(freight));
    // Typing over the selected text replaces the 15.00 from fillForm, so the field holds only the
    // typed value.
    freight->selectAll();
    TypeText(freight, typed);
    // A mnemonic presses its button a moment later, as a click shown.
    QTest::keyClick(freight, Qt::Key_A, Qt::AltModifier);
    // The row appears only after the delayed button press, so the test retries the comparison
    // until it passes.
    QTRY_COMPARE(EntryListOf(&dialog)->RowCount(), 1);
    QCOMPARE(messages.texts(), QStringList());
    // Focus never left the freight field, so no formatting ran. The row still stores the
    // normalised amount, showing that the add reads and converts the text itself.
    QCOMPARE(EntryListOf(&dialog)->Row(0).at(OrderField::Freight), stored);
}

// The test class is declared in this .cpp file, so the included moc output provides its Q_OBJECT
// code.
TOVIX_TEST_MAIN(TestWaybillEntry)
#include "tst_WaybillEntry.moc"
