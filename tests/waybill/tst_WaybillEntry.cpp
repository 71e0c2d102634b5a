#include "ControlInput.h"
#include "ControlOf.h"
#include "DialogUnits.h"
#include "DocPrint.h"
#include "EntryListOf.h"
#include "MessageRecorder.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "TovixApp.h"
#include "WaybillEntryList.h"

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

namespace {

const QString Issuer = QStringLiteral("李开票");

// Fills the form with a waybill whose every field is told apart.
void fillForm(CDocPrint *dialog, const QString &tag = QString())
{
    SetBoxText(dialog, 1019, QStringLiteral("北京") + tag);
    SetBoxText(dialog, 1020, QStringLiteral("张收") + tag);
    SetBoxText(dialog, 1021, QStringLiteral("13800000001") + tag);
    SetFieldText(dialog, 1057, QStringLiteral("长安街1号") + tag);
    SetBoxText(dialog, 1090, QStringLiteral("日用百货") + tag);
    SetFieldText(dialog, 1013, QStringLiteral("3件") + tag);
    SetFieldText(dialog, 1017, QStringLiteral("20kg") + tag);
    SetBoxText(dialog, 1026, QStringLiteral("现付") + tag);
    SetFieldText(dialog, 1018, QStringLiteral("15.00"));
    SetFieldText(dialog, 1015, QStringLiteral("200.00"));
    SetBoxText(dialog, 1053, QStringLiteral("王发") + tag);
    SetBoxText(dialog, 1054, QStringLiteral("13900000002") + tag);
    SetFieldText(dialog, 1012, QStringLiteral("易碎") + tag);
}

void addToList(CDocPrint *dialog)
{
    QTest::mouseClick(ControlOf<QPushButton>(dialog, 1027), Qt::LeftButton);
}

// Sends a right click's context-menu event to a control of the dialog.
void rightClick(QWidget *target)
{
    const QPoint local(5, 5);
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
    QApplication::sendEvent(target, &event);
}

QMenu *listMenu(CDocPrint *dialog)
{
    return dialog->findChild<QMenu *>(QStringLiteral("144"));
}

QAction *menuItem(CDocPrint *dialog, int id)
{
    return listMenu(dialog)->findChild<QAction *>(QString::number(id));
}

QRect unitRect(const DialogUnits &units, int x, int y, int w, int h)
{
    return units.rect(x, y, w, h);
}

} // namespace

class TestWaybillEntry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void buildsTheTemplate();
    void placesTheFieldsOnTheGrid();
    void followsTheTabOrder();
    void setsUpTheEntryList();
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
    void enterMovesLikeTab();
    void enterPressesTheAddButton();
    void generateNumberResetsTheWaybillFields();
    void closingWithPendingRowsAsks_data();
    void closingWithPendingRowsAsks();
};

void TestWaybillEntry::init()
{
    TheApp().m_CurrentUser = Issuer;
}

void TestWaybillEntry::buildsTheTemplate()
{
    TempDepot depot;
    MessageRecorder messages;
    CDocPrint dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("销售开票"));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());

    const QStringList labels{QStringLiteral("开票日期："), QStringLiteral("编　　号："), QStringLiteral("开票人员："),
                             QStringLiteral("发　　往："), QStringLiteral("收  货  人："), QStringLiteral("联系电话："),
                             QStringLiteral("收货地址："), QStringLiteral("规格名称："), QStringLiteral("件　　数："),
                             QStringLiteral("货物重量："), QStringLiteral("付款方式："), QStringLiteral("运　　费："),
                             QStringLiteral("保价金额："), QStringLiteral("货款结算："), QStringLiteral("货款金额："),
                             QStringLiteral("发  货  人："), QStringLiteral("备注信息：")};
    QStringList shown;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        shown << label->text();
    for (const QString &label : labels)
        QVERIFY2(shown.contains(label), qPrintable(label));
    QCOMPARE(shown.count(QStringLiteral("联系电话：")), 2);
    QCOMPARE(ControlOf<QLabel>(&dialog, 1058)->text(), QStringLiteral("收货地址："));
    QCOMPARE(ControlOf<QLabel>(&dialog, 1059)->text(), QStringLiteral("备注信息："));
    QCOMPARE(ControlOf<QLabel>(&dialog, 1126)->text(), QStringLiteral("货款金额："));

    QStringList groups;
    for (const QGroupBox *group : dialog.findChildren<QGroupBox *>())
        groups << group->title();
    QCOMPARE(groups, (QStringList{QStringLiteral("票据信息"), QStringLiteral("收货信息"), QStringLiteral("货物信息"),
                                  QStringLiteral("发货信息")}));

    QCOMPARE(ControlOf<QPushButton>(&dialog, 1027)->text(), QStringLiteral("添加到列表(&A)"));
    QVERIFY(ControlOf<QPushButton>(&dialog, 1027)->isDefault());
    QCOMPARE(ControlOf<QPushButton>(&dialog, 1028)->text(), QStringLiteral("保存/套票打印(&T)"));
    QCOMPARE(ControlOf<QPushButton>(&dialog, 1125)->text(), QStringLiteral("保存/普通打印(&P)"));
    QVERIFY(!ControlOf<QPushButton>(&dialog, 1125)->isEnabled());
    QCOMPARE(ControlOf<QRadioButton>(&dialog, 1118)->text(), QStringLiteral("代收"));
    QCOMPARE(ControlOf<QRadioButton>(&dialog, 1119)->text(), QStringLiteral("垫付"));
    QVERIFY(!ControlOf<QRadioButton>(&dialog, 1118)->isChecked());
    QVERIFY(!ControlOf<QRadioButton>(&dialog, 1119)->isChecked());
    QCOMPARE(ControlOf<QCheckBox>(&dialog, 1127)->text(), QStringLiteral("限制录入一条记录"));
    QVERIFY(ControlOf<QCheckBox>(&dialog, 1127)->isChecked());
    QCOMPARE(ControlOf<QCheckBox>(&dialog, 1140)->text(), QStringLiteral("手动编号"));
    QVERIFY(!ControlOf<QCheckBox>(&dialog, 1140)->isChecked());
    QVERIFY(!ControlOf<QLineEdit>(&dialog, 1016)->isEnabled());

    QVERIFY(ControlOf<QLineEdit>(&dialog, 1006)->isReadOnly());
    QVERIFY(ControlOf<QLineEdit>(&dialog, 1008)->isReadOnly());
    QCOMPARE(TextOf(&dialog, 1008), Issuer);
    QVERIFY(TextOf(&dialog, 1006).startsWith(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    auto *date = ControlOf<QDateEdit>(&dialog, 1007);
    QCOMPARE(date->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    QVERIFY(date->calendarPopup());
    QCOMPARE(date->date(), QDate::currentDate());
    for (int box : {1019, 1020, 1021, 1090, 1026, 1053, 1054})
        QVERIFY2(ControlOf<QComboBox>(&dialog, box)->isEditable(), qPrintable(QString::number(box)));
    QCOMPARE(TextOf(&dialog, 1018), QStringLiteral("0.00"));
    QCOMPARE(TextOf(&dialog, 1015), QStringLiteral("0.00"));
    QCOMPARE(messages.count(), 0);
}

void TestWaybillEntry::placesTheFieldsOnTheGrid()
{
    TempDepot depot;
    CDocPrint dialog;
    const DialogUnits units(dialog.font());
    const QList<std::pair<int, QRect>> fields{
        {1007, unitRect(units, 57, 14, 73, 14)},   {1006, unitRect(units, 183, 14, 73, 14)},
        {1008, unitRect(units, 309, 14, 73, 14)},  {1019, unitRect(units, 57, 57, 73, 14)},
        {1020, unitRect(units, 183, 57, 73, 14)},  {1021, unitRect(units, 309, 57, 73, 14)},
        {1057, unitRect(units, 435, 57, 73, 14)},  {1090, unitRect(units, 57, 97, 73, 14)},
        {1013, unitRect(units, 183, 97, 73, 14)},  {1017, unitRect(units, 309, 97, 73, 14)},
        {1026, unitRect(units, 435, 97, 73, 14)},  {1018, unitRect(units, 57, 123, 73, 14)},
        {1015, unitRect(units, 183, 123, 73, 14)}, {1016, unitRect(units, 435, 123, 73, 14)},
        {1053, unitRect(units, 57, 166, 73, 14)},  {1054, unitRect(units, 183, 166, 73, 14)},
        {1012, unitRect(units, 309, 166, 199, 14)}, {1025, unitRect(units, 7, 200, 508, 123)},
        {1027, unitRect(units, 216, 333, 75, 16)}, {1028, unitRect(units, 328, 333, 75, 16)},
        {1125, unitRect(units, 440, 333, 75, 16)},
    };
    for (const auto &[id, rect] : fields)
        QCOMPARE(ControlOf<QWidget>(&dialog, id)->geometry(), rect);
    QCOMPARE(ControlOf<QWidget>(&dialog, 1127)->geometry().topLeft(), QPoint(units.x(7), units.y(339)));
    QCOMPARE(dialog.size(), units.size(522, 356));
}

void TestWaybillEntry::followsTheTabOrder()
{
    TempDepot depot;
    CDocPrint dialog;
    const QList<int> order{1019, 1020, 1021, 1057, 1090, 1013, 1017, 1026, 1018, 1015, 1016, 1053,
                           1054, 1012, 1027, 1028, 1125, 1006, 1025, 1008, 1127, 1140, 1007};
    for (int i = 0; i + 1 < order.size(); ++i) {
        QWidget *from = ControlOf<QWidget>(&dialog, order.at(i));
        QWidget *next = from->nextInFocusChain();
        while (next->objectName().isEmpty() || next->objectName().toInt() == 0
               || next->focusPolicy() == Qt::NoFocus || next->focusPolicy() == Qt::ClickFocus)
            next = next->nextInFocusChain();
        QCOMPARE(next->objectName(), QString::number(order.at(i + 1)));
    }
    QCOMPARE(ControlOf<QRadioButton>(&dialog, 1118)->focusPolicy() & Qt::TabFocus, 0);
    QCOMPARE(ControlOf<QRadioButton>(&dialog, 1119)->focusPolicy() & Qt::TabFocus, 0);
}

void TestWaybillEntry::setsUpTheEntryList()
{
    TempDepot depot;
    CDocPrint dialog;
    WaybillEntryList *list = EntryListOf(&dialog);
    const QStringList headings{"开票日期", "编号", "开票人员", "发往", "收货人", "联系电话", "收货地址", "规格名称",
                               "件数", "货物重量", "付款方式", "运费", "保价金额", "代收金额", "垫付金额", "发货人",
                               "联系电话", "备注信息"};
    QCOMPARE(list->columnCount(), 18);
    for (int column = 0; column < 18; ++column) {
        QCOMPARE(list->horizontalHeaderItem(column)->text(), headings.at(column));
        const int width = column >= 7 && column <= 14 ? 90 : 0;
        QCOMPARE(list->horizontalHeader()->sectionSize(column), width);
    }
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(list->showGrid());
    QCOMPARE(list->verticalHeader()->defaultSectionSize(), 20);

    fillForm(&dialog);
    addToList(&dialog);
    QCOMPARE(list->rowHeight(0), 20);
    QCOMPARE(list->item(0, 7)->textAlignment(), int(Qt::AlignCenter));
}

void TestWaybillEntry::loadsChoiceListsReversed()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute({"DELETE FROM TX_Site", "INSERT INTO TX_Site(FWDD) VALUES('A')",
                           "INSERT INTO TX_Site(FWDD) VALUES('B')", "INSERT INTO TX_Site(FWDD) VALUES('C')",
                           "DELETE FROM TX_Spec", "DELETE FROM TX_Pay",
                           QStringLiteral("INSERT INTO TX_Pay(FKFS) VALUES('现付')"),
                           QStringLiteral("INSERT INTO TX_Pay(FKFS) VALUES('代扣')")}));
    MessageRecorder messages;
    CDocPrint dialog;
    const auto entries = [&dialog](int id) {
        QStringList items;
        auto *box = ControlOf<QComboBox>(&dialog, id);
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return items;
    };
    QCOMPARE(entries(1019), (QStringList{"C", "B", "A"}));
    QCOMPARE(ControlOf<QComboBox>(&dialog, 1019)->currentIndex(), 0);
    QCOMPARE(TextOf(&dialog, 1019), QStringLiteral("C"));
    QCOMPARE(entries(1026), (QStringList{QStringLiteral("代扣"), QStringLiteral("现付")}));
    QCOMPARE(TextOf(&dialog, 1026), QStringLiteral("代扣"));
    QVERIFY(entries(1090).isEmpty());
    QCOMPARE(TextOf(&dialog, 1090), QString());
    QCOMPARE(messages.count(), 0);
}

void TestWaybillEntry::addCopiesTheFormAndClearsTheGoods()
{
    TempDepot depot;
    CDocPrint dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    ControlOf<QDateEdit>(&dialog, 1007)->setDate(QDate(2026, 3, 9));
    fillForm(&dialog);
    const QString number = TextOf(&dialog, 1006);
    addToList(&dialog);

    WaybillEntryList *list = EntryListOf(&dialog);
    QCOMPARE(list->rowCount(), 1);
    const WaybillRow expected{"2026-03-09", number, Issuer, "北京", "张收", "13800000001", "长安街1号", "日用百货",
                              "3件", "20kg", "现付", "15.00", "200.00", "0.00", "0.00", "王发", "13900000002",
                              "易碎"};
    QCOMPARE(list->Row(0), expected);

    // The goods part is cleared, the rest stays for the next waybill.
    QCOMPARE(TextOf(&dialog, 1013), QString());
    QCOMPARE(TextOf(&dialog, 1017), QString());
    QCOMPARE(TextOf(&dialog, 1018), QStringLiteral("0.00"));
    QCOMPARE(TextOf(&dialog, 1015), QStringLiteral("0.00"));
    QCOMPARE(TextOf(&dialog, 1016), QString());
    QVERIFY(!ControlOf<QLineEdit>(&dialog, 1016)->isEnabled());
    const QList<std::pair<int, QString>> kept{
        {1019, "北京"},      {1020, "张收"}, {1021, "13800000001"}, {1057, "长安街1号"}, {1090, "日用百货"},
        {1026, "现付"},      {1053, "王发"}, {1054, "13900000002"}, {1012, "易碎"},      {1006, number},
        {1008, Issuer}};
    for (const auto &[id, text] : kept)
        QCOMPARE(TextOf(&dialog, id), text);
    QCOMPARE(ControlOf<QDateEdit>(&dialog, 1007)->date(), QDate(2026, 3, 9));
    QVERIFY(QTest::qWaitFor([&dialog] { return ControlOf<QWidget>(&dialog, 1020)->hasFocus(); }));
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
    CDocPrint dialog;
    ControlOf<QCheckBox>(&dialog, 1127)->setChecked(limit);
    fillForm(&dialog, QStringLiteral("1"));
    addToList(&dialog);
    fillForm(&dialog, QStringLiteral("2"));
    addToList(&dialog);

    WaybillEntryList *list = EntryListOf(&dialog);
    if (limit) {
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->Row(0).at(OrderField::Receiver), QStringLiteral("张收1"));
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.last().text, QStringLiteral("非常对不起！\n\n系统设置只允许录入一条货运记录！"));
        QCOMPARE(messages.last().title, QStringLiteral("提示："));
        QCOMPARE(messages.last().icon, MessageIcon::Error);
        // The refused form is left as it was.
        QCOMPARE(TextOf(&dialog, 1013), QStringLiteral("3件2"));
    } else {
        QCOMPARE(list->rowCount(), 2);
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

    QTest::newRow("neither") << 0 << "0.00" << "0.00";
    QTest::newRow("代收") << 1118 << "88.50" << "0.00";
    QTest::newRow("垫付") << 1119 << "0.00" << "88.50";
}

void TestWaybillEntry::goodsPaymentGoesIntoItsColumn()
{
    QFETCH(int, radio);
    QFETCH(QString, collected);
    QFETCH(QString, advanced);
    TempDepot depot;
    CDocPrint dialog;
    fillForm(&dialog);
    if (radio != 0) {
        QTest::mouseClick(ControlOf<QRadioButton>(&dialog, radio), Qt::LeftButton);
        SetFieldText(&dialog, 1016, QStringLiteral("88.50"));
    }
    addToList(&dialog);

    const WaybillRow row = EntryListOf(&dialog)->Row(0);
    QCOMPARE(row.at(OrderField::Collected), collected);
    QCOMPARE(row.at(OrderField::Advanced), advanced);
    QCOMPARE(ControlOf<QLabel>(&dialog, 1126)->text(), QStringLiteral("货款金额："));
    QVERIFY(!ControlOf<QRadioButton>(&dialog, 1118)->isChecked());
    QVERIFY(!ControlOf<QRadioButton>(&dialog, 1119)->isChecked());
    QVERIFY(!ControlOf<QLineEdit>(&dialog, 1016)->isEnabled());
    QCOMPARE(TextOf(&dialog, 1016), QString());
}

void TestWaybillEntry::radioButtonsOpenTheGoodsAmount()
{
    TempDepot depot;
    CDocPrint dialog;
    auto *collect = ControlOf<QRadioButton>(&dialog, 1118);
    auto *advance = ControlOf<QRadioButton>(&dialog, 1119);
    auto *amount = ControlOf<QLineEdit>(&dialog, 1016);
    auto *label = ControlOf<QLabel>(&dialog, 1126);

    QTest::mouseClick(collect, Qt::LeftButton);
    QVERIFY(collect->isChecked());
    QVERIFY(amount->isEnabled());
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

    for (int field : {1018, 1015, 1016}) {
        const QByteArray id = QByteArray::number(field);
        QTest::newRow(id + " abc") << field << "abc" << "0.00";
        QTest::newRow(id + " empty") << field << "" << "0.00";
        QTest::newRow(id + " 12.5") << field << "12.5" << "12.50";
        QTest::newRow(id + " 7元") << field << QStringLiteral("7元") << "7.00";
    }
    QTest::newRow("pieces stay as typed") << 1013 << "12.5" << "12.5";
    QTest::newRow("weight stays as typed") << 1017 << QStringLiteral("7元") << QStringLiteral("7元");
}

void TestWaybillEntry::formatsAmountsOnLeaving()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    TempDepot depot;
    CDocPrint dialog;
    QTest::mouseClick(ControlOf<QRadioButton>(&dialog, 1118), Qt::LeftButton);
    auto *edit = ControlOf<QLineEdit>(&dialog, field);
    QVERIFY(FocusControl(edit));
    edit->selectAll();
    edit->del();
    TypeText(edit, typed);
    QCOMPARE(edit->text(), typed);
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, 1012)));
    QCOMPARE(edit->text(), shown);
}

void TestWaybillEntry::modifyPutsTheRowBack()
{
    TempDepot depot;
    CDocPrint dialog;
    ControlOf<QCheckBox>(&dialog, 1127)->setChecked(false);
    fillForm(&dialog, QStringLiteral("1"));
    QTest::mouseClick(ControlOf<QRadioButton>(&dialog, 1118), Qt::LeftButton);
    SetFieldText(&dialog, 1016, QStringLiteral("66.00"));
    addToList(&dialog);
    fillForm(&dialog, QStringLiteral("2"));
    QTest::mouseClick(ControlOf<QRadioButton>(&dialog, 1119), Qt::LeftButton);
    SetFieldText(&dialog, 1016, QStringLiteral("77.00"));
    addToList(&dialog);
    fillForm(&dialog, QStringLiteral("3"));
    SetFieldText(&dialog, 1006, QStringLiteral("form number"));

    WaybillEntryList *list = EntryListOf(&dialog);
    const WaybillRow collectedRow = list->Row(1);
    list->selectRow(1);
    menuItem(&dialog, 32778)->trigger();

    QCOMPARE(list->rowCount(), 1);
    QCOMPARE(list->Row(0).at(OrderField::Receiver), QStringLiteral("张收2"));
    const QList<std::pair<int, int>> copied{{1019, OrderField::Destination}, {1020, OrderField::Receiver},
                                            {1021, OrderField::ReceiverPhone}, {1057, OrderField::ReceiverAddress},
                                            {1090, OrderField::GoodsName},         {1013, OrderField::Pieces},
                                            {1017, OrderField::Weight},       {1026, OrderField::PayMethod},
                                            {1018, OrderField::Freight},      {1015, OrderField::Insured},
                                            {1053, OrderField::Sender},       {1054, OrderField::SenderPhone},
                                            {1012, OrderField::Remarks}};
    for (const auto &[id, cell] : copied)
        QCOMPARE(TextOf(&dialog, id), collectedRow.at(cell));
    QCOMPARE(TextOf(&dialog, 1006), QStringLiteral("form number"));
    QVERIFY(ControlOf<QRadioButton>(&dialog, 1118)->isChecked());
    QVERIFY(!ControlOf<QRadioButton>(&dialog, 1119)->isChecked());
    QVERIFY(ControlOf<QLineEdit>(&dialog, 1016)->isEnabled());
    QCOMPARE(TextOf(&dialog, 1016), QStringLiteral("66.00"));
    QCOMPARE(ControlOf<QLabel>(&dialog, 1126)->text(), QStringLiteral("代收金额："));

    list->selectRow(0);
    menuItem(&dialog, 32778)->trigger();
    QVERIFY(ControlOf<QRadioButton>(&dialog, 1119)->isChecked());
    QVERIFY(!ControlOf<QRadioButton>(&dialog, 1118)->isChecked());
    QCOMPARE(TextOf(&dialog, 1016), QStringLiteral("77.00"));
    QCOMPARE(ControlOf<QLabel>(&dialog, 1126)->text(), QStringLiteral("垫付金额："));
    QVERIFY(list->IsEmpty());
}

void TestWaybillEntry::modifyKeepsThePaymentOfARowWithout()
{
    TempDepot depot;
    CDocPrint dialog;
    fillForm(&dialog);
    addToList(&dialog);
    QTest::mouseClick(ControlOf<QRadioButton>(&dialog, 1119), Qt::LeftButton);
    SetFieldText(&dialog, 1016, QStringLiteral("5.00"));

    EntryListOf(&dialog)->selectRow(0);
    menuItem(&dialog, 32778)->trigger();
    QVERIFY(EntryListOf(&dialog)->IsEmpty());
    QVERIFY(ControlOf<QRadioButton>(&dialog, 1119)->isChecked());
    QVERIFY(!ControlOf<QRadioButton>(&dialog, 1118)->isChecked());
    QCOMPARE(TextOf(&dialog, 1016), QStringLiteral("5.00"));
    QCOMPARE(ControlOf<QLabel>(&dialog, 1126)->text(), QStringLiteral("垫付金额："));
    QCOMPARE(TextOf(&dialog, 1020), QStringLiteral("张收"));
}

void TestWaybillEntry::modifyAndDeleteNeedASelection_data()
{
    QTest::addColumn<int>("command");
    QTest::newRow("修改") << 32778;
    QTest::newRow("删除") << 32779;
}

void TestWaybillEntry::modifyAndDeleteNeedASelection()
{
    QFETCH(int, command);
    TempDepot depot;
    MessageRecorder messages;
    CDocPrint dialog;
    fillForm(&dialog);
    addToList(&dialog);
    EntryListOf(&dialog)->clearSelection();
    menuItem(&dialog, command)->trigger();
    QCOMPARE(EntryListOf(&dialog)->rowCount(), 1);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("没有选择记录"));
    QCOMPARE(messages.last().title, QStringLiteral("提示:"));
    QCOMPARE(messages.last().icon, MessageIcon::Information);
}

void TestWaybillEntry::deletesSelectedAndAllRows()
{
    TempDepot depot;
    MessageRecorder messages;
    CDocPrint dialog;
    ControlOf<QCheckBox>(&dialog, 1127)->setChecked(false);
    for (const QString tag : {"1", "2", "3", "4"}) {
        fillForm(&dialog, tag);
        addToList(&dialog);
    }
    WaybillEntryList *list = EntryListOf(&dialog);
    list->clearSelection();
    list->selectionModel()->select(list->model()->index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->selectionModel()->select(list->model()->index(2, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    menuItem(&dialog, 32779)->trigger();
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(list->Row(0).at(OrderField::Receiver), QStringLiteral("张收3"));
    QCOMPARE(list->Row(1).at(OrderField::Receiver), QStringLiteral("张收1"));

    list->clearSelection();
    menuItem(&dialog, 32780)->trigger();
    QVERIFY(list->IsEmpty());
    QCOMPARE(messages.count(), 0);
}

void TestWaybillEntry::manualNumberingRestoresTheNumber()
{
    TempDepot depot;
    CDocPrint dialog;
    auto *number = ControlOf<QLineEdit>(&dialog, 1006);
    auto *manual = ControlOf<QCheckBox>(&dialog, 1140);
    const QString generated = number->text();

    QTest::mouseClick(manual, Qt::LeftButton);
    QVERIFY(manual->isChecked());
    QVERIFY(!number->isReadOnly());
    QCOMPARE(number->text(), QString());
    number->setText(QStringLiteral("HAND-001"));

    QTest::mouseClick(manual, Qt::LeftButton);
    QVERIFY(!manual->isChecked());
    QVERIFY(number->isReadOnly());
    QCOMPARE(number->text(), generated);
}

void TestWaybillEntry::contextMenuOnlyForAFilledList()
{
    TempDepot depot;
    CDocPrint dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    WaybillEntryList *list = EntryListOf(&dialog);
    QMenu *menu = listMenu(&dialog);
    QVERIFY(menu);

    rightClick(list->viewport());
    QVERIFY(!menu->isVisible());
    rightClick(&dialog);
    QVERIFY(!menu->isVisible());

    fillForm(&dialog);
    addToList(&dialog);
    rightClick(list->viewport());
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    QCOMPARE(menu->title(), QStringLiteral("CtrlList"));
    QStringList items;
    for (const QAction *action : menu->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->objectName() + QLatin1Char(' ') + action->text());
    QCOMPARE(items, (QStringList{QStringLiteral("32778 修改(&M)"), QStringLiteral("32779 删除(&D)"),
                                 QStringLiteral("-"), QStringLiteral("32780 全部删除(&A)")}));
    menu->hide();

    // Background of the dialog too.
    rightClick(ControlOf<QLabel>(&dialog, 1126));
    QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
    menu->hide();
}

void TestWaybillEntry::enterMovesLikeTab()
{
    TempDepot depot;
    MessageRecorder messages;
    CDocPrint dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(QTest::qWaitFor([&dialog] { return ControlOf<QWidget>(&dialog, 1019)->hasFocus(); }));

    const QList<int> walk{1020, 1021, 1057, 1090, 1013, 1017, 1026, 1018, 1015,
                          // 1016 is disabled and skipped
                          1053, 1054, 1012, 1027};
    for (int next : walk) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::number(next));
    }
    // On the action button Enter presses it instead of moving on.
    QVERIFY(EntryListOf(&dialog)->IsEmpty());
    QCOMPARE(messages.count(), 0);
}

void TestWaybillEntry::enterPressesTheAddButton()
{
    TempDepot depot;
    MessageRecorder messages;
    CDocPrint dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    fillForm(&dialog);
    auto *add = ControlOf<QPushButton>(&dialog, 1027);
    QVERIFY(FocusControl(add));
    QTest::keyClick(add, Qt::Key_Enter);
    QCOMPARE(EntryListOf(&dialog)->rowCount(), 1);
    QVERIFY(QTest::qWaitFor([&dialog] { return ControlOf<QWidget>(&dialog, 1020)->hasFocus(); }));

    // Enter in a field never presses the default button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(EntryListOf(&dialog)->rowCount(), 1);
    QCOMPARE(messages.count(), 0);
}

void TestWaybillEntry::generateNumberResetsTheWaybillFields()
{
    TempDepot depot;
    CDocPrint dialog;
    fillForm(&dialog);
    ControlOf<QDateEdit>(&dialog, 1007)->setDate(QDate(2025, 1, 2));
    QTest::mouseClick(ControlOf<QRadioButton>(&dialog, 1118), Qt::LeftButton);
    SetFieldText(&dialog, 1016, QStringLiteral("9.00"));
    SetFieldText(&dialog, 1006, QString());
    TheApp().m_CurrentUser = QStringLiteral("换班员");

    dialog.GenerateNumber();
    QVERIFY(TextOf(&dialog, 1006).startsWith(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
    QCOMPARE(TextOf(&dialog, 1008), QStringLiteral("换班员"));
    for (int emptied : {1021, 1057, 1013, 1017, 1054, 1012})
        QCOMPARE(TextOf(&dialog, emptied), QString());
    QCOMPARE(TextOf(&dialog, 1018), QStringLiteral("0.00"));
    QCOMPARE(TextOf(&dialog, 1015), QStringLiteral("0.00"));
    QCOMPARE(TextOf(&dialog, 1019), QStringLiteral("北京"));
    QCOMPARE(TextOf(&dialog, 1020), QStringLiteral("张收"));
    QCOMPARE(TextOf(&dialog, 1090), QStringLiteral("日用百货"));
    QCOMPARE(TextOf(&dialog, 1026), QStringLiteral("现付"));
    QCOMPARE(TextOf(&dialog, 1053), QStringLiteral("王发"));
    QCOMPARE(TextOf(&dialog, 1016), QStringLiteral("9.00"));
    QCOMPARE(ControlOf<QDateEdit>(&dialog, 1007)->date(), QDate(2025, 1, 2));
}

void TestWaybillEntry::closingWithPendingRowsAsks_data()
{
    QTest::addColumn<bool>("pending");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");

    QTest::newRow("empty list closes at once") << false << int(MessageAnswer::No) << true;
    QTest::newRow("pending rows kept") << true << int(MessageAnswer::No) << false;
    QTest::newRow("pending rows discarded") << true << int(MessageAnswer::Yes) << true;
}

void TestWaybillEntry::closingWithPendingRowsAsks()
{
    QFETCH(bool, pending);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    TempDepot depot;
    MessageRecorder messages{MessageAnswer(answer)};
    auto *dialog = new CDocPrint;
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<CDocPrint> alive(dialog);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    if (pending) {
        fillForm(dialog);
        addToList(dialog);
    }
    dialog->close();
    QCOMPARE(messages.count(), pending ? 1 : 0);
    if (pending) {
        QCOMPARE(messages.last().buttons, MessageButtons::YesNo);
        QCOMPARE(messages.last().icon, MessageIcon::Question);
        QVERIFY(messages.last().text.contains(QStringLiteral("没有保存")));
    }
    if (closed) {
        QVERIFY(QTest::qWaitFor([&alive] { return alive.isNull(); }));
        return;
    }
    QVERIFY(dialog->isVisible());
    QCOMPARE(EntryListOf(dialog)->rowCount(), 1);
    // Esc asks the same way.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QCOMPARE(messages.count(), 2);
    QVERIFY(dialog->isVisible());
    delete dialog;
}

TOVIX_TEST_MAIN(TestWaybillEntry)
#include "tst_WaybillEntry.moc"
