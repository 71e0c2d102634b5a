/*
 * Tests the waybill maintenance window: its layout against the dialog template and its tab order,
 * finding stored waybills by save time and destination, showing a clicked or keyed row in the
 * locked edit group, unlocking and confirming corrections, deleting after a question, the history
 * each change writes, and its behaviour when statements fail, rows vanish or another connection
 * holds a lock. Most tests store N-1 and N-2 through openWithTwoWaybills, then compare the group's
 * fifteen fields with the fixture's FW to BZ values and with what TX_Order holds. MessageRecorder
 * records each message box and supplies queued answers, so questions do not block a test. The last
 * test needs PostgreSQL and a second thread.
 */
#include "ControlInput.h"
#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "DialogTemplate.h"
#include "DialogUnits.h"
#include "MessageRecorder.h"
#include "ModalDialog.h"
#include "StoredWaybillFixture.h"
#include "TabWalk.h"
#include "TestMain.h"
#include "TovixApp.h"
#include "WaybillHistory.h"
#include "WaybillHistoryDialog.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>

#include <chrono>
#include <future>
#include <thread>

using enum WaybillMaintenanceForm::Id;

namespace {

// Both fixture waybills are saved on March1; March2 closes the search range in the query test.
const QDate March1(2026, 3, 1);
const QDate March2(2026, 3, 2);

// The fifteen fields of the edit group in the order of the TX_Order columns
// FW to BZ.
const QList<int> GroupFields{DestinationEdit, ReceiverEdit, ReceiverPhoneEdit, AddressEdit,   GoodsNameEdit,
                             PiecesEdit,      WeightEdit,   PayMethodEdit,     FreightEdit,   InsuredEdit,
                             CollectedEdit,   AdvancedEdit, SenderEdit,        SenderPhoneEdit, RemarksEdit};

QStringList groupTexts(QWidget *dialog)
{
    QStringList texts;
    for (int id : GroupFields)
        texts << TextOf(dialog, id);
    return texts;
}

bool groupEnabled(QWidget *dialog)
{
    // True only when the Confirm button and all fifteen fields are enabled.
    bool enabled = ControlOf<QPushButton>(dialog, ConfirmButton)->isEnabled();
    for (int id : GroupFields)
        enabled = enabled && ControlOf<QLineEdit>(dialog, id)->isEnabled();
    return enabled;
}

bool groupDisabled(QWidget *dialog)
{
    // groupDisabled is not the negation of groupEnabled: a mix of enabled and disabled controls
    // fails both checks.
    bool disabled = !ControlOf<QPushButton>(dialog, ConfirmButton)->isEnabled();
    for (int id : GroupFields)
        disabled = disabled && !ControlOf<QLineEdit>(dialog, id)->isEnabled();
    return disabled;
}

// The stored FW to BZ of a waybill.
QStringList storedFields(const QString &number)
{
    // The fifteen column names from Destination on, which are the columns DepotRows returns for
    // each row.
    const QStringList columns = OrderColumns().mid(OrderField::Destination, 15);
    const QList<QStringList> rows =
        DepotRows(QStringLiteral("SELECT * FROM TX_Order WHERE BH='%1'").arg(number), columns);
    // value(0) gives an empty list when no row has that number, so a deleted waybill compares as
    // empty.
    return rows.value(0);
}

// FW to BZ of the fixture waybill of 北京 with that number, as stored.
QStringList asStored(const QString &number)
{
    return StoredWaybill(number, QStringLiteral("北京")).mid(OrderField::Destination, 15);
}

QStringList storedNumbers()
{
    QStringList numbers;
    for (const QStringList &row : DepotRows(QStringLiteral("SELECT BH FROM TX_Order"), {QStringLiteral("BH")}))
        numbers << row.first();
    // Sorted, so the comparison does not depend on the order rows come back from the store.
    numbers.sort();
    return numbers;
}

void click(QWidget *dialog, int buttonId)
{
    QTest::mouseClick(ControlOf<QPushButton>(dialog, buttonId), Qt::LeftButton);
}

// Unlocks the group, changes the receiver and confirms.
void correctReceiver(QWidget *dialog, const QString &receiver)
{
    // Edit first, because the receiver field is disabled while the group is locked.
    click(dialog, EditButton);
    SetFieldText(dialog, ReceiverEdit, receiver);
    click(dialog, ConfirmButton);
}

// The logged-in clerk a waybill's history names.
void logInAs(const QString &account, const QString &name)
{
    // The history entries written after this name this account and user, so tests set them before
    // the change.
    TheApp().m_CurrentAccount = account;
    TheApp().m_CurrentUser = name;
}

// The stored history of the waybill with that ID, newest entry first.
ResultTable historyOf(int id)
{
    DatabaseConnection conn;
    ResultTable rows(WaybillHistoryColumns());
    if (!LoadWaybillHistory(conn, id, &rows))
        rows = ResultTable(WaybillHistoryColumns());
    return rows;
}

// Each row of a history as its action, account, name, column, old and new value.
QList<QStringList> historyLines(const ResultTable &history)
{
    QList<QStringList> lines;
    for (int row = 0; row < history.RowCount(); ++row) {
        QStringList line;
        // Starts at cell 1, leaving out the entry's time in cell 0, which changes with each run.
        for (int cell = 1; cell < WaybillHistoryColumns().size(); ++cell)
            line << history.Text(row, cell);
        lines << line;
    }
    return lines;
}

int historyEntryCount()
{
    // Counts every history entry of every waybill.
    return DepotRows(QStringLiteral("SELECT ID FROM TX_History"), {QStringLiteral("ID")}).size();
}

// Stores waybills N-1 and N-2 of 北京 saved on 1 March and shows the window
// with them listed.
void openWithTwoWaybills(TempDepot &depot, WaybillMaintenanceWindow &dialog)
{
    // QVERIFY failing here returns only from this helper; the calling test then goes on, and its
    // own checks fail.
    QVERIFY(StoreWaybill(depot, StoredWaybill(QStringLiteral("N-1"), QStringLiteral("北京")),
                         QStringLiteral("2026-03-01 09:00:00")));
    QVERIFY(StoreWaybill(depot, StoredWaybill(QStringLiteral("N-2"), QStringLiteral("北京")),
                         QStringLiteral("2026-03-01 10:00:00")));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Both bounds on March1 find both waybills, saved at 09:00 and 10:00 that day.
    QueryWaybills(&dialog, QStringLiteral("北京"), March1, March1);
    QCOMPARE(ResultListOf(&dialog)->RowCount(), 2);
}

} // namespace

class TestWaybillMaintenance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesItsTemplate();
    void tabWalksTheQueryBarListAndEditGroup();
    void findsBySaveTimeAndDestination_data() { AddStoreRows(); }
    void findsBySaveTimeAndDestination();
    void clickShowsTheStoredWaybillLocked();
    void keyboardReachesTheListShowsARowAndStartsTheEdit();
    void correctionGoesToTheClickedWaybill_data() { AddStoreRows(); }
    void correctionGoesToTheClickedWaybill();
    void amountsAreFormattedOnLeaving_data();
    void amountsAreFormattedOnLeaving();
    void deleteAsksThenRemovesThatWaybill_data() { AddStoreRows(); }
    void deleteAsksThenRemovesThatWaybill();
    void deleteWithoutSelectionSaysSo();
    void writeWithNoWaybillShownChangesNothing();
    void waybillDeletedElsewhereIsNeitherChangedNorReportedDeleted_data() { AddStoreRows(); }
    void waybillDeletedElsewhereIsNeitherChangedNorReportedDeleted();
    void failedClickClearsTheGroup();
    void clickBesideTheRowsKeepsTheWaybill();
    void failingStatementsShowTheDatabaseError_data() { AddStoreRows(); }
    void failingStatementsShowTheDatabaseError();
    void changeWhoseHistoryCannotBeWrittenIsNotMade_data() { AddStoreRows(); }
    void changeWhoseHistoryCannotBeWrittenIsNotMade();
    void historyButtonListsTheChosenWaybillsChanges();
    void keyboardMoveThenDeleteNamesTheWaybillShown();
    void confirmRefusesAnAmountThatDoesNotRead();
    void closingWithUnconfirmedEditsAsks_data();
    void closingWithUnconfirmedEditsAsks();
    void changeWaitsForAnotherWorkstationOnlyAFewSeconds();
};

void TestWaybillMaintenance::matchesItsTemplate()
{
    TempDepot depot;
    WaybillMaintenanceWindow dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("单据维护"));
    QVERIFY(VerifyTemplate(&dialog, {
        {1077, 47, 7, 62, 14},    {1078, 129, 7, 62, 14},   {1019, 222, 7, 65, 14},   {1074, 461, 5, 62, 18},
        {1093, 532, 5, 62, 18},   {1094, 603, 5, 62, 18},   {1061, 7, 28, 658, 233},  {1020, 64, 277, 73, 14},
        {1021, 193, 277, 73, 14}, {1022, 322, 277, 73, 14}, {1134, 451, 277, 73, 14}, {1060, 580, 277, 73, 14},
        {1135, 64, 301, 73, 14},  {1136, 193, 301, 73, 14}, {1138, 322, 301, 73, 14}, {1139, 451, 301, 73, 14},
        {1023, 580, 301, 73, 14}, {1140, 64, 324, 73, 14},  {1133, 193, 324, 73, 14}, {1063, 322, 324, 73, 14},
        {1137, 451, 324, 73, 14}, {1029, 580, 324, 73, 14}, {1075, 449, 347, 62, 18}, {1095, 520, 347, 62, 18},
        {1096, 591, 347, 62, 18}, {1058, 404, 280, 43, 8},  {1126, 149, 327, 43, 8},  {1059, 536, 327, 43, 8},
    }));
    // The dialog's size is 672 by 380 dialog units, converted with the dialog's own font.
    QCOMPARE(dialog.size(), DialogUnits(dialog.font()).size(672, 380));
    const QList<std::pair<int, const char *>> captions{
        {QueryButton, "开始查询(&S)"}, {DeleteButton, "删除单据(&D)"}, {EditButton, "修改单据(&E)"},
        {ConfirmButton, "确认修改(&M)"}, {FormPrintButton, "套票打印(&T)"}, {PlainPrintButton, "普通打印(&P)"}};
    for (const auto &[id, caption] : captions)
        QCOMPARE(ControlOf<QPushButton>(&dialog, id)->text(), QString::fromUtf8(caption));
    QCOMPARE(ControlOf<QLabel>(&dialog, AddressLabel)->text(), QStringLiteral("收货地址："));
    QCOMPARE(ControlOf<QLabel>(&dialog, AdvancedLabel)->text(), QStringLiteral("垫付货款："));
    QCOMPARE(ControlOf<QLabel>(&dialog, RemarksLabel)->text(), QStringLiteral("备注信息："));

    class ResultList *list = ResultListOf(&dialog);
    const QStringList headings{"单位/姓名", "货物名称", "编号", "件数", "运费", "付款方式", "代收货款", "垫付货款", "备注", "ID"};
    // The number column is as wide as a whole waybill number needs.
    const QList<int> widths{100, 100, std::max(120, list->NumberColumnWidth(18)), 70, 70, 90, 90, 90, 150, 80};
    QCOMPARE(list->model()->columnCount(), 10);
    for (int column = 0; column < 10; ++column) {
        QCOMPARE(list->model()->headerData(column, Qt::Horizontal).toString(), headings.at(column));
        QCOMPARE(list->columnWidth(column), widths.at(column));
    }
    QVERIFY(list->showGrid());
    QCOMPARE(list->verticalHeader()->defaultSectionSize(), 20);

    // The destinations in the reverse of the query's order, the first one chosen.
    auto *filter = ControlOf<QComboBox>(&dialog, DestinationFilter);
    QStringList sites;
    for (const QStringList &row : DepotRows(QStringLiteral("SELECT FWDD FROM TX_Site"), {QStringLiteral("FWDD")}))
        sites.prepend(row.first());
    // At least one site must exist, or the loop below would check nothing.
    QVERIFY(!sites.isEmpty());
    QCOMPARE(filter->count(), sites.size());
    for (int i = 0; i < filter->count(); ++i)
        QCOMPARE(filter->itemText(i), sites.at(i));
    QCOMPARE(filter->currentIndex(), 0);

    // The starting state: group locked, both print buttons off, no waybill chosen, both dates
    // today.
    QVERIFY(groupDisabled(&dialog));
    QVERIFY(!ControlOf<QPushButton>(&dialog, FormPrintButton)->isEnabled());
    QVERIFY(!ControlOf<QPushButton>(&dialog, PlainPrintButton)->isEnabled());
    QCOMPARE(dialog.SelectedId(), 0);
    QCOMPARE(ControlOf<QDateEdit>(&dialog, FirstDate)->date(), QDate::currentDate());
    QCOMPARE(ControlOf<QDateEdit>(&dialog, LastDate)->date(), QDate::currentDate());
}

void TestWaybillMaintenance::tabWalksTheQueryBarListAndEditGroup()
{
    TempDepot depot;
    WaybillMaintenanceWindow dialog;
    const QList<int> order{FirstDate,      LastDate,       DestinationFilter, QueryButton,   DeleteButton,
                           EditButton,     ResultList,     DestinationEdit,   ReceiverEdit,  ReceiverPhoneEdit,
                           AddressEdit,    GoodsNameEdit,  PiecesEdit,        WeightEdit,    FreightEdit,
                           InsuredEdit,    PayMethodEdit,  CollectedEdit,     AdvancedEdit,  SenderEdit,
                           SenderPhoneEdit, RemarksEdit,   ConfirmButton,     FormPrintButton, PlainPrintButton};
    // The tab order puts PayMethodEdit after InsuredEdit, unlike GroupFields, so the expected
    // order is written out here instead of being built from it.
    QCOMPARE(TabWalk(&dialog, FirstDate, order.size()), order);
}

void TestWaybillMaintenance::findsBySaveTimeAndDestination()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    const auto keep = [&depot](const char *number, const char *destination, const char *savedAt,
                               const char *issueDate = "2026-03-01") {
        return StoreWaybill(depot,
                            StoredWaybill(QString::fromUtf8(number), QString::fromUtf8(destination),
                                          QString::fromUtf8(issueDate)),
                            QString::fromUtf8(savedAt));
    };
    // The first and last second of the range are included and the seconds just outside it are not.
    QVERIFY(keep("first-second", "北京", "2026-03-01 00:00:00"));
    QVERIFY(keep("last-second", "北京", "2026-03-02 23:59:59"));
    QVERIFY(keep("day-after", "北京", "2026-03-03 00:00:00"));
    QVERIFY(keep("day-before", "北京", "2026-02-28 23:59:59"));
    // Issued on 1 March but saved on 5 March, so it stays out: the search goes by save time, not
    // by issue date.
    QVERIFY(keep("issued-inside", "北京", "2026-03-05 10:00:00", "2026-03-01"));
    QVERIFY(keep("other-destination", "上海", "2026-03-01 12:00:00"));
    QVERIFY(keep("typed", "拉萨", "2026-03-02 08:00:00"));

    WaybillMaintenanceWindow dialog;
    QueryWaybills(&dialog, QStringLiteral("北京"), March1, March2);
    class ResultList *list = ResultListOf(&dialog);
    QStringList found;
    for (int row = 0; row < list->RowCount(); ++row)
        found << list->Result().Text(row, 2);
    found.sort();
    QCOMPARE(found, QStringList({"first-second", "last-second"}));
    QCOMPARE(ControlOf<QDateEdit>(&dialog, FirstDate)->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(ControlOf<QDateEdit>(&dialog, LastDate)->displayFormat(), QStringLiteral("yyyy-MM-dd"));

    const int row = ResultRowOf(&dialog, QStringLiteral("last-second"));
    QStringList cells;
    for (int cell = 0; cell < 10; ++cell)
        cells << list->Result().Text(row, cell);
    // Amounts carry two decimals and the last column is the stored ID, traced from the fixture
    // waybill named last-second.
    const QStringList expected{"收last-second", "电子产品", "last-second", "2", "30.00", "代扣", "250.00", "0.00",
                               "备注last-second", QString::number(StoredIdOf(QStringLiteral("last-second")))};
    QCOMPARE(cells, expected);

    // A destination typed into the filter, not chosen from it, is used as typed.
    QueryWaybills(&dialog, QStringLiteral("拉萨"), March1, March2);
    QCOMPARE(list->RowCount(), 1);
    QCOMPARE(list->Result().Text(0, 2), QStringLiteral("typed"));
    QCOMPARE(messages.count(), 0);
}

void TestWaybillMaintenance::clickShowsTheStoredWaybillLocked()
{
    TempDepot depot;
    MessageRecorder messages;
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    click(&dialog, EditButton);
    // The group is unlocked before the click, so the click below shows that choosing a row locks
    // it again.
    QVERIFY(groupEnabled(&dialog));

    ClickResultRow(&dialog, ResultRowOf(&dialog, QStringLiteral("N-2")));
    QCOMPARE(groupTexts(&dialog), asStored(QStringLiteral("N-2")));
    QCOMPARE(dialog.SelectedId(), StoredIdOf(QStringLiteral("N-2")));
    QVERIFY(groupDisabled(&dialog));
    // Printing is enabled once a waybill is shown.
    QVERIFY(ControlOf<QPushButton>(&dialog, FormPrintButton)->isEnabled());
    QCOMPARE(messages.count(), 0);
}

void TestWaybillMaintenance::keyboardReachesTheListShowsARowAndStartsTheEdit()
{
    TempDepot depot;
    MessageRecorder messages;
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    class ResultList *list = ResultListOf(&dialog);
    // Tab leaves a date picker at once, as it leaves any other control.
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, FirstDate)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ControlOf<QWidget>(&dialog, LastDate));

    // Enter on a button presses it.
    list->RemoveAllRows();
    QVERIFY(FocusControl(ControlOf<QWidget>(&dialog, QueryButton)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(list->RowCount(), 2);

    QVERIFY(FocusControl(list));
    list->setCurrentIndex(list->model()->index(1, 0));
    // Moving the current index alone chooses nothing; the window still has no waybill.
    QCOMPARE(dialog.SelectedId(), 0);
    // Space chooses the current row, loading it into the group as a click would.
    QTest::keyClick(list, Qt::Key_Space);
    const QString number = list->Result().Text(1, 2);
    QCOMPARE(dialog.SelectedId(), StoredIdOf(number));
    QCOMPARE(groupTexts(&dialog), asStored(number));
    QCOMPARE(list->SelectedRow(), 1);

    click(&dialog, EditButton);
    QVERIFY(groupEnabled(&dialog));
    // QTRY_COMPARE, since Edit moves the focus to DestinationEdit only after the event loop runs.
    QTRY_COMPARE(QApplication::focusWidget(), ControlOf<QWidget>(&dialog, DestinationEdit));
    // Enter in a field moves on, like Tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), ControlOf<QWidget>(&dialog, ReceiverEdit));
    QVERIFY(groupEnabled(&dialog));
    QCOMPARE(messages.count(), 0);
}

void TestWaybillMaintenance::correctionGoesToTheClickedWaybill()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    // The history entry checked below must name this clerk.
    logInAs(QStringLiteral("clerk1"), QStringLiteral("王记账"));
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    ClickResultRow(&dialog, ResultRowOf(&dialog, QStringLiteral("N-2")));
    // The arrow keys move to the other waybill and show it, as a click does:
    // the correction goes to the waybill the clerk sees.
    class ResultList *list = ResultListOf(&dialog);
    QVERIFY(FocusControl(list));
    // Moves to the other row in whichever direction it lies, as the row order is not fixed.
    QTest::keyClick(list, ResultRowOf(&dialog, QStringLiteral("N-2")) == 0 ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(list->Result().Text(list->SelectedRow(), 2), QStringLiteral("N-1"));
    QCOMPARE(groupTexts(&dialog), asStored(QStringLiteral("N-1")));

    click(&dialog, EditButton);
    SetFieldText(&dialog, ReceiverEdit, QStringLiteral("O'Neil"));
    SetFieldText(&dialog, AddressEdit, QStringLiteral("it's 路 8号"));
    // Quotes and statement-like text go in as field values and come back unchanged below, with
    // TX_Order still present.
    SetFieldText(&dialog, RemarksEdit, QStringLiteral("''; DROP TABLE TX_Order; --"));
    QVERIFY(FocusControl(ControlOf<QLineEdit>(&dialog, FreightEdit)));
    // Ctrl+A selects the freight text, so 15 replaces it instead of being appended.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    TypeText(QApplication::focusWidget(), QStringLiteral("15"));
    QVERIFY(FocusControl(ControlOf<QLineEdit>(&dialog, PayMethodEdit)));
    TypeText(QApplication::focusWidget(), QStringLiteral("付"));
    const QStringList corrected = groupTexts(&dialog);
    // Leaving FreightEdit for PayMethodEdit already formatted the freight to 15.00, so corrected
    // holds the formatted value.
    QCOMPARE(TextOf(&dialog, FreightEdit), QStringLiteral("15.00"));

    click(&dialog, ConfirmButton);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("数据修改成功!"));
    QCOMPARE(messages.last().title, QStringLiteral("提示："));
    // The success message uses the warning icon and the full-width colon in its title.
    QCOMPARE(messages.last().icon, MessageIcon::Warning);
    QCOMPARE(storedFields(QStringLiteral("N-1")), corrected);
    // Only the waybill shown was changed; N-2 still matches the fixture.
    QCOMPARE(storedFields(QStringLiteral("N-2")), asStored(QStringLiteral("N-2")));
    const int row = ResultRowOf(&dialog, QStringLiteral("N-1"));
    QCOMPARE(list->Result().Text(row, 0), QStringLiteral("O'Neil"));
    QCOMPARE(list->Result().Text(row, 4), QStringLiteral("15.00"));
    QCOMPARE(list->Result().Text(row, 8), QStringLiteral("''; DROP TABLE TX_Order; --"));
    // The list row was refreshed in place and both rows remain.
    QCOMPARE(list->RowCount(), 2);
    QVERIFY(groupDisabled(&dialog));
    QCOMPARE(groupTexts(&dialog), corrected);
    // After confirming, the group is locked again, shows the corrected values and keeps N-1
    // chosen.
    QCOMPARE(dialog.SelectedId(), StoredIdOf(QStringLiteral("N-1")));

    // One entry names the clerk and each changed field with its old and new value.
    QList<QStringList> expected;
    const QStringList before = asStored(QStringLiteral("N-1"));
    for (int i = 0; i < before.size(); ++i) {
        if (before[i] != corrected[i]) {
            expected.append({QStringLiteral("修改"), QStringLiteral("clerk1"), QStringLiteral("王记账"),
                             OrderColumn(OrderField::Destination + i), before[i], corrected[i]});
        }
    }
    // Five fields changed (receiver, address, remarks, freight and pay method), so five lines are
    // expected, all in one entry.
    QCOMPARE(expected.size(), 5);
    const ResultTable history = historyOf(StoredIdOf(QStringLiteral("N-1")));
    QCOMPARE(historyLines(history), expected);
    // Cell 0 of the newest line holds its time, which starts with today's date.
    QVERIFY(history.Text(0, 0).startsWith(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    QCOMPARE(historyOf(StoredIdOf(QStringLiteral("N-2"))).RowCount(), 0);
}

void TestWaybillMaintenance::amountsAreFormattedOnLeaving_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("left");

    QTest::newRow("运费") << int(FreightEdit) << "15" << "15.00";
    // Trailing 元 is dropped and the amount gets two decimals.
    QTest::newRow("保价金额") << int(InsuredEdit) << "12.5元" << "12.50";
    QTest::newRow("代收货款") << int(CollectedEdit) << "15" << "15.00";
    // The grouping comma is dropped, so 1,500 becomes 1500.00.
    QTest::newRow("垫付货款") << int(AdvancedEdit) << "1,500" << "1500.00";
    QTest::newRow("no amount stays as typed") << int(AdvancedEdit) << "abc" << "abc";
    // Beside the amounts, with the numbers another window uses for amounts.
    QTest::newRow("收货地址") << int(AddressEdit) << "15号" << "15号";
    QTest::newRow("件数") << int(PiecesEdit) << "3" << "3";
}

void TestWaybillMaintenance::amountsAreFormattedOnLeaving()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(QString, left);
    TempDepot depot;
    WaybillMaintenanceWindow dialog;
    dialog.show();
    // Unlocks the group; otherwise the fields could not take the focus or typed text.
    click(&dialog, EditButton);
    QVERIFY(FocusControl(ControlOf<QLineEdit>(&dialog, field)));
    TypeText(QApplication::focusWidget(), typed);
    // Leaving for SenderEdit is what formats the amount.
    QVERIFY(FocusControl(ControlOf<QLineEdit>(&dialog, SenderEdit)));
    QCOMPARE(TextOf(&dialog, field), left);
}

void TestWaybillMaintenance::deleteAsksThenRemovesThatWaybill()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    ClickResultRow(&dialog, ResultRowOf(&dialog, QStringLiteral("N-2")));

    // The first question is answered No, so nothing may be deleted.
    messages.queueAnswer(MessageAnswer::No);
    click(&dialog, DeleteButton);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("确认删除编号为 N-2、收货人为 收N-2 的单据吗？删除后将不能恢复！"));
    // The question's title uses an ASCII colon, unlike the full-width colon of the success
    // message.
    QCOMPARE(messages.last().title, QStringLiteral("提示:"));
    QCOMPARE(messages.last().icon, MessageIcon::Warning);
    QCOMPARE(messages.last().buttons, MessageButtons::YesNoDefaultNo);
    QCOMPARE(ResultListOf(&dialog)->RowCount(), 2);
    QCOMPARE(storedNumbers(), QStringList({"N-1", "N-2"}));
    // Answering No writes no history.
    QCOMPARE(historyEntryCount(), 0);

    const int deletedId = StoredIdOf(QStringLiteral("N-2"));
    logInAs(QStringLiteral("clerk2"), QStringLiteral("赵删除"));
    messages.clear();
    click(&dialog, DeleteButton);
    // Two messages: the question, then the success message.
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.last().text, QStringLiteral("数据删除成功!"));
    // The deletion keeps every stored value of the waybill.
    QList<QStringList> expected;
    const OrderRecord stored = StoredWaybill(QStringLiteral("N-2"), QStringLiteral("北京"));
    for (int field = 0; field < OrderField::Count; ++field) {
        // The deleted waybill's save time is the one given to StoreWaybill in openWithTwoWaybills,
        // and its pickup state reads 未取货, so these two fields are not taken from the fixture.
        const QString value = field == OrderField::SavedAt ? QStringLiteral("2026-03-01 10:00:00")
            : field == OrderField::PickupState             ? QStringLiteral("未取货")
                                                           : stored.value(field);
        // One deletion line per column: the old value kept, the new value empty.
        expected.append({QStringLiteral("删除"), QStringLiteral("clerk2"), QStringLiteral("赵删除"),
                         OrderColumn(field), value, QString()});
    }
    QCOMPARE(historyLines(historyOf(deletedId)), expected);
    // The deletions of the day list the waybill with its last values.
    ResultTable deleted(DeletedWaybillColumns());
    DatabaseConnection conn;
    QVERIFY(LoadDeletedWaybills(conn, QDate::currentDate(), QDate::currentDate(), &deleted));
    // Listing deletions gives one row per stored column of the waybill.
    QCOMPARE(deleted.RowCount(), int(OrderField::Count));
    // Traced on the receiver's row: cell 3 holds the number, 4 the column, 5 its last value.
    QCOMPARE(deleted.Text(OrderField::Receiver, 3), QStringLiteral("N-2"));
    QCOMPARE(deleted.Text(OrderField::Receiver, 4), OrderColumn(OrderField::Receiver));
    QCOMPARE(deleted.Text(OrderField::Receiver, 5), QStringLiteral("收N-2"));
    QVERIFY(LoadDeletedWaybills(conn, QDate::currentDate().addDays(1), QDate::currentDate().addDays(2), &deleted));
    // A range after today lists nothing.
    QCOMPARE(deleted.RowCount(), 0);
    QCOMPARE(messages.last().title, QStringLiteral("提示："));
    QCOMPARE(messages.last().icon, MessageIcon::Warning);
    QCOMPARE(ResultListOf(&dialog)->RowCount(), 1);
    QCOMPARE(ResultRowOf(&dialog, QStringLiteral("N-2")), -1);
    QCOMPARE(storedNumbers(), QStringList{QStringLiteral("N-1")});
    // The group keeps its texts, but its waybill is gone.
    QCOMPARE(TextOf(&dialog, ReceiverEdit), QStringLiteral("收N-2"));
    // The texts stay but no waybill is chosen, so printing is off.
    QCOMPARE(dialog.SelectedId(), 0);
    QVERIFY(!ControlOf<QPushButton>(&dialog, FormPrintButton)->isEnabled());
}

void TestWaybillMaintenance::deleteWithoutSelectionSaysSo()
{
    TempDepot depot;
    MessageRecorder messages;
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    // No row was clicked, so there is no waybill to delete.
    click(&dialog, DeleteButton);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("没有选择记录"));
    QCOMPARE(messages.last().title, QStringLiteral("提示:"));
    QCOMPARE(messages.last().icon, MessageIcon::Information);
    QCOMPARE(storedNumbers(), QStringList({"N-1", "N-2"}));
}

void TestWaybillMaintenance::writeWithNoWaybillShownChangesNothing()
{
    TempDepot depot;
    MessageRecorder messages;
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    // Edit and Confirm with no waybill chosen.
    correctReceiver(&dialog, QStringLiteral("谁"));
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.last().text.contains(QStringLiteral("数据没有修改")));
    // No row got the typed receiver.
    QCOMPARE(DepotRows(QStringLiteral("SELECT SHR FROM TX_Order WHERE SHR='谁'"), {QStringLiteral("SHR")}).size(), 0);
    // What was typed stays, for a waybill to be clicked.
    QVERIFY(groupEnabled(&dialog));
}

void TestWaybillMaintenance::waybillDeletedElsewhereIsNeitherChangedNorReportedDeleted()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    ClickResultRow(&dialog, ResultRowOf(&dialog, QStringLiteral("N-1")));
    // Deleted behind the window's back, after the row was shown.
    QVERIFY(depot.execute({QStringLiteral("DELETE FROM TX_Order WHERE BH='N-1'")}));

    correctReceiver(&dialog, QStringLiteral("改过"));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("该单据已被删除，数据没有修改。"));
    QCOMPARE(storedNumbers(), QStringList{QStringLiteral("N-2")});
    QCOMPARE(storedFields(QStringLiteral("N-2")), asStored(QStringLiteral("N-2")));
    // The vanished waybill is dropped from the window: nothing chosen, one row left.
    QCOMPARE(dialog.SelectedId(), 0);
    QCOMPARE(ResultListOf(&dialog)->RowCount(), 1);

    // Deleting a listed waybill that is already gone keeps its row.
    QVERIFY(depot.execute({QStringLiteral("DELETE FROM TX_Order WHERE BH='N-2'")}));
    messages.clear();
    // Row 0 is now the only row, N-2, which is also gone from the table.
    ClickResultRow(&dialog, 0);
    click(&dialog, DeleteButton);
    // Yes to the question, then a report that nothing was deleted.
    QCOMPARE(messages.texts(), QStringList({"确认删除编号为 N-2、收货人为 收N-2 的单据吗？删除后将不能恢复！",
                                            "该单据已不存在，没有删除任何记录。"}));
    QCOMPARE(ResultListOf(&dialog)->RowCount(), 1);
    // No deletion entry is written for a waybill that was already gone.
    QCOMPARE(historyEntryCount(), 0);
}

void TestWaybillMaintenance::failedClickClearsTheGroup()
{
    TempDepot depot;
    MessageRecorder messages;
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    ClickResultRow(&dialog, ResultRowOf(&dialog, QStringLiteral("N-1")));
    // N-2 vanishes while N-1 is shown.
    QVERIFY(depot.execute({QStringLiteral("DELETE FROM TX_Order WHERE BH='N-2'")}));

    // Loading N-2 fails, which clears every field and the choice.
    ClickResultRow(&dialog, ResultRowOf(&dialog, QStringLiteral("N-2")));
    QCOMPARE(dialog.SelectedId(), 0);
    for (int id : GroupFields)
        QCOMPARE(TextOf(&dialog, id), QString());
    QVERIFY(!ControlOf<QPushButton>(&dialog, FormPrintButton)->isEnabled());

    // Nothing typed now can land in N-1.
    correctReceiver(&dialog, QStringLiteral("改过"));
    QCOMPARE(storedFields(QStringLiteral("N-1")), asStored(QStringLiteral("N-1")));
    QVERIFY(!messages.texts().contains(QStringLiteral("数据修改成功!")));
}

void TestWaybillMaintenance::clickBesideTheRowsKeepsTheWaybill()
{
    TempDepot depot;
    MessageRecorder messages;
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    ClickResultRow(&dialog, ResultRowOf(&dialog, QStringLiteral("N-2")));
    const QStringList shown = groupTexts(&dialog);
    const int id = dialog.SelectedId();

    class ResultList *list = ResultListOf(&dialog);
    // Five pixels above the viewport's bottom, below both rows; the check below confirms no row is
    // there.
    const QPoint belowTheRows(10, list->viewport()->height() - 5);
    QVERIFY(!list->indexAt(belowTheRows).isValid());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, belowTheRows);
    QCOMPARE(dialog.SelectedId(), id);
    QCOMPARE(groupTexts(&dialog), shown);
    QVERIFY(ControlOf<QPushButton>(&dialog, FormPrintButton)->isEnabled());
    QCOMPARE(messages.count(), 0);
}

void TestWaybillMaintenance::failingStatementsShowTheDatabaseError()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    ClickResultRow(&dialog, ResultRowOf(&dialog, QStringLiteral("N-1")));
    // Renaming the table makes each later statement on TX_Order fail with an error naming it.
    QVERIFY(depot.execute({QStringLiteral("ALTER TABLE TX_Order RENAME TO TX_Gone")}));

    correctReceiver(&dialog, QStringLiteral("改过"));
    QCOMPARE(messages.count(), 1);
    // Case-insensitive, since the wording of the database error differs between stores.
    QVERIFY2(messages.last().text.contains(QStringLiteral("TX_Order"), Qt::CaseInsensitive),
             qPrintable(messages.last().text));
    // The correction is kept for another try.
    QVERIFY(groupEnabled(&dialog));
    QCOMPARE(TextOf(&dialog, ReceiverEdit), QStringLiteral("改过"));

    messages.clear();
    click(&dialog, DeleteButton);
    // The question, then the error; the list keeps both rows.
    QCOMPARE(messages.count(), 2);
    QVERIFY(messages.last().text.contains(QStringLiteral("TX_Order"), Qt::CaseInsensitive));
    QCOMPARE(ResultListOf(&dialog)->RowCount(), 2);

    messages.clear();
    click(&dialog, QueryButton);
    QCOMPARE(messages.count(), 1);
    // The failed query leaves the list empty and shows one error.
    QCOMPARE(ResultListOf(&dialog)->RowCount(), 0);
    QVERIFY(!messages.texts().contains(QStringLiteral("数据修改成功!")));
}

void TestWaybillMaintenance::changeWhoseHistoryCannotBeWrittenIsNotMade()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    ClickResultRow(&dialog, ResultRowOf(&dialog, QStringLiteral("N-1")));
    // The entry is written, its fields cannot be: the whole change goes back.
    QVERIFY(depot.execute({QStringLiteral("DROP TABLE TX_HistoryField")}));

    correctReceiver(&dialog, QStringLiteral("改过"));
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.contains(QStringLiteral("TX_HistoryField"), Qt::CaseInsensitive),
             qPrintable(messages.last().text));
    QCOMPARE(storedFields(QStringLiteral("N-1")), asStored(QStringLiteral("N-1")));
    // Neither the waybill nor a history entry was kept.
    QCOMPARE(historyEntryCount(), 0);
    QVERIFY(groupEnabled(&dialog));

    messages.clear();
    click(&dialog, DeleteButton);
    // Deleting fails the same way and keeps both waybills.
    QCOMPARE(messages.count(), 2);
    QVERIFY(messages.last().text.contains(QStringLiteral("TX_HistoryField"), Qt::CaseInsensitive));
    QCOMPARE(storedNumbers(), QStringList({"N-1", "N-2"}));
    QCOMPARE(historyEntryCount(), 0);
}

void TestWaybillMaintenance::historyButtonListsTheChosenWaybillsChanges()
{
    TempDepot depot;
    MessageRecorder messages;
    logInAs(QStringLiteral("clerk1"), QStringLiteral("王记账"));
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    click(&dialog, HistoryButton);
    // No row chosen, so no history can be listed.
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("没有选择记录")});

    for (const QString &receiver : {QStringLiteral("第一次"), QStringLiteral("第二次")}) {
        // Clicked again before each correction, because confirming lists the rows afresh with none
        // chosen.
        ClickResultRow(&dialog, ResultRowOf(&dialog, QStringLiteral("N-1")));
        correctReceiver(&dialog, receiver);
    }
    // Right after the correction, with the list listed afresh and no row
    // chosen, the history is the one of the waybill the edit group shows.
    QCOMPARE(ResultListOf(&dialog)->SelectedRow(), -1);
    QString title;
    QList<QStringList> shown;
    // Runs when the history dialog opens as a modal: reads its title and rows, then closes it so
    // the click below returns.
    WhenModalShows<WaybillHistoryDialog>([&](WaybillHistoryDialog *history) {
        title = history->windowTitle();
        shown = historyLines(ControlOf<class ResultList>(history, WaybillHistoryForm::HistoryList)->Result());
        QTest::mouseClick(ControlOf<QPushButton>(history, WaybillHistoryForm::CloseButton), Qt::LeftButton);
    });
    click(&dialog, HistoryButton);
    QCOMPARE(title, QStringLiteral("修改记录 - 编号 N-1"));
    const QString shr = OrderColumn(OrderField::Receiver);
    // Newest first: the second correction is listed above the first.
    QCOMPARE(shown, (QList<QStringList>{{"修改", "clerk1", "王记账", shr, "第一次", "第二次"},
                                        {"修改", "clerk1", "王记账", shr, "收N-1", "第一次"}}));
}

void TestWaybillMaintenance::keyboardMoveThenDeleteNamesTheWaybillShown()
{
    TempDepot depot;
    // Every question is answered No, so the delete only asks.
    MessageRecorder messages{MessageAnswer::No};
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    class ResultList *list = ResultListOf(&dialog);
    QVERIFY(FocusControl(list));
    QTest::keyClick(list, Qt::Key_Home);
    // Home then Down chooses row 1, whichever waybill that is.
    QTest::keyClick(list, Qt::Key_Down);
    const QString number = list->Result().Text(1, 2);
    QCOMPARE(dialog.SelectedId(), StoredIdOf(number));
    QCOMPARE(groupTexts(&dialog), asStored(number));

    click(&dialog, DeleteButton);
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.last().text.contains(number));
    QVERIFY(messages.last().text.contains(QStringLiteral("收") + number));
    // Only the name is checked; both waybills stay.
    QCOMPARE(storedNumbers(), QStringList({"N-1", "N-2"}));
}

void TestWaybillMaintenance::confirmRefusesAnAmountThatDoesNotRead()
{
    TempDepot depot;
    MessageRecorder messages;
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    ClickResultRow(&dialog, ResultRowOf(&dialog, QStringLiteral("N-1")));
    click(&dialog, EditButton);
    SetFieldText(&dialog, ReceiverEdit, QStringLiteral("改名"));
    // 2千 does not read as an amount.
    SetFieldText(&dialog, FreightEdit, QStringLiteral("2千"));
    click(&dialog, ConfirmButton);
    QCOMPARE(messages.count(), 1);
    // The message begins with the field's label and the text as typed.
    QVERIFY(messages.last().text.startsWith(QStringLiteral("运费“2千”")));
    QCOMPARE(storedFields(QStringLiteral("N-1")), asStored(QStringLiteral("N-1")));
    // The focus goes back to the freight field, whose text is left as typed.
    QCOMPARE(QApplication::focusWidget(), ControlOf<QWidget>(&dialog, FreightEdit));
    QCOMPARE(TextOf(&dialog, FreightEdit), QStringLiteral("2千"));
    QVERIFY(groupEnabled(&dialog));

    // Full-width digits and a full-width comma read as 1500.
    SetFieldText(&dialog, FreightEdit, QStringLiteral("１，５００"));
    click(&dialog, ConfirmButton);
    QCOMPARE(messages.last().text, QStringLiteral("数据修改成功!"));
    // The offset turns the column index into a position within the fifteen fields.
    QCOMPARE(storedFields(QStringLiteral("N-1")).at(OrderField::Freight - OrderField::Destination),
             QStringLiteral("1500.00"));
}

void TestWaybillMaintenance::closingWithUnconfirmedEditsAsks_data()
{
    QTest::addColumn<bool>("unlocked");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");

    // Without edits no question is asked, locked or not.
    QTest::newRow("locked closes at once") << false << false << int(MessageAnswer::No) << true;
    QTest::newRow("unlocked, unchanged closes at once") << true << false << int(MessageAnswer::No) << true;
    // Answering No keeps the window open with the edits.
    QTest::newRow("edits kept") << true << true << int(MessageAnswer::No) << false;
    QTest::newRow("edits discarded") << true << true << int(MessageAnswer::Yes) << true;
}

void TestWaybillMaintenance::closingWithUnconfirmedEditsAsks()
{
    QFETCH(bool, unlocked);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    TempDepot depot;
    MessageRecorder messages{MessageAnswer(answer)};
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    ClickResultRow(&dialog, ResultRowOf(&dialog, QStringLiteral("N-1")));
    if (unlocked)
        click(&dialog, EditButton);
    if (edited)
        SetFieldText(&dialog, RemarksEdit, QStringLiteral("改了"));
    // Escape starts closing the window.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(messages.count(), edited ? 1 : 0);
    if (edited) {
        QCOMPARE(messages.last().buttons, MessageButtons::YesNoDefaultNo);
        QVERIFY(messages.last().text.contains(QStringLiteral("还没有确认")));
    }
    QCOMPARE(dialog.isVisible(), !closed);
    if (!closed)
        QCOMPARE(TextOf(&dialog, RemarksEdit), QStringLiteral("改了"));
}

// Another workstation holds waybill N-1 in an open transaction: the
// correction gives up after the lock wait limit and says why.
void TestWaybillMaintenance::changeWaitsForAnotherWorkstationOnlyAFewSeconds()
{
    // Skipped unless a PostgreSQL server is available.
    TOVIX_REQUIRE_POSTGRESQL();
    TempDepot depot(TempDepot::Store::PostgreSQL);
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    WaybillMaintenanceWindow dialog;
    openWithTwoWaybills(depot, dialog);
    ClickResultRow(&dialog, ResultRowOf(&dialog, QStringLiteral("N-1")));

    std::promise<bool> locked;
    std::promise<void> release;
    // Its own connection stands in for another workstation.
    std::thread otherWorkstation([&locked, released = release.get_future()] {
        DatabaseConnection conn;
        bool holding = conn.ConnectDatabase() && conn.BeginTrans();
        // Updating BZ to itself changes nothing but locks N-1's row until the transaction ends.
        holding = holding && ExecuteStatements(conn, {QStringLiteral("UPDATE TX_Order SET BZ=BZ WHERE BH='N-1'")});
        // Reports whether the lock is held before the main thread starts the correction.
        locked.set_value(holding);
        // Without a wait limit the correction would wait until this ends.
        released.wait_for(std::chrono::seconds(30));
        conn.RollbackTrans();
        conn.Close();
    });
    // Blocks until the other thread either holds the lock or failed to get it.
    const bool holding = locked.get_future().get();
    MessageRecorder messages;
    QElapsedTimer waited;
    waited.start();
    // Only corrected when the lock is held; otherwise the checks below fail.
    if (holding)
        correctReceiver(&dialog, QStringLiteral("改过"));
    const qint64 milliseconds = waited.elapsed();
    release.set_value();
    // Released and joined before any check, since a failing QVERIFY returns and destroying a
    // joinable std::thread ends the program.
    otherWorkstation.join();

    QVERIFY(holding);
    // Well under the other thread's 30-second hold, so the correction gave up on its own.
    QVERIFY2(milliseconds < 15000, qPrintable(QString::number(milliseconds)));
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.startsWith(QStringLiteral("另一台电脑正在使用这些记录")),
             qPrintable(messages.last().text));
    // The database's lock timeout text is part of the message.
    QVERIFY2(messages.last().text.contains(QStringLiteral("lock timeout")), qPrintable(messages.last().text));
    QCOMPARE(storedFields(QStringLiteral("N-1")), asStored(QStringLiteral("N-1")));
    // The group stays unlocked with the correction, ready for another try.
    QVERIFY(groupEnabled(&dialog));
}

TOVIX_TEST_MAIN(TestWaybillMaintenance)
#include "tst_WaybillMaintenance.moc"
