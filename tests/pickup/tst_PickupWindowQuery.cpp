/*
 * Drives the pickup window from its filters to its list, totals lines and spreadsheet export. Each
 * test builds a TempDepot, stores waybills through WaybillInsert and opens a PickupWindow. It then
 * sets the boxes and fields and calls QueryPickups, which sets the dates and state and presses the
 * query button. Afterwards it reads the listed rows, the two totals labels and whether the export
 * button is enabled. A MessageRecorder records the message boxes shown, so success must stay
 * silent and each failure must be told exactly once. Layout and tab order are checked against the
 * window's dialog template.
 */
#include "ControlInput.h"
#include "ControlOf.h"
#include "DialogTemplate.h"
#include "MessageRecorder.h"
#include "PickupFixture.h"
#include "PickupWindow.h"
#include "ResultList.h"
#include "ResultListHeader.h"
#include "SpreadsheetOpener.h"
#include "TabWalk.h"
#include "TabbedLabel.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "WorkbookCells.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

using enum PickupForm::Id;

namespace {

const QString NoCharges = "运费合计：0.00\t\t代收合计：0.00\t\t垫付合计：0.00";
const QString NothingReceived = "实收运费合计：0.00\t\t实收代收合计：0.00\t\t实收垫付合计：0.00";

// The items of a combo box in list order, used to show the order in which the window filled it.
QStringList entries(QWidget *window, int id)
{
    auto *box = ControlOf<QComboBox>(window, id);
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

QString labelText(QWidget *window, int id)
{
    return ControlOf<QLabel>(window, id)->text();
}

// The size of a totals line's text as its label lays it out, tabs reaching
// their stops.
QSizeF laidOutSize(const TabbedLabel *label)
{
    // The text is laid out on one unwrapped line with the label's tab stop distance, so the width
    // counts each tab out to its stop rather than as a single space.
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(label->TabStopDistance());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    // The height is the tight ink box of the text, not the full line height.
    return {line.naturalTextWidth(), qreal(label->fontMetrics().tightBoundingRect(label->text()).height())};
}

bool exportEnabled(QWidget *window)
{
    return ControlOf<QPushButton>(window, ExportButton)->isEnabled();
}

// Waybills of 北京 around SaveDay, numbered for what sets them apart.
SqlStatements queryFixture()
{
    // A and B differ only in receiver, C only in state and D only in destination. The four
    // waybills named for a time sit at the edges of SaveDay: the first and last second fall inside
    // a one-day query, while the second before and the second after fall outside it. "old state"
    // carries a state that is not in the state table.
    return {WaybillInsert("A", {{OrderField::Receiver, "张三"}}),
            WaybillInsert("B", {{OrderField::Receiver, "李四"}}),
            WaybillInsert("C", {{OrderField::Receiver, "张三"}, {OrderField::PickupState, "已取货"}}),
            WaybillInsert("D", {{OrderField::Receiver, "张三"}, {OrderField::Destination, "上海"}}),
            WaybillInsert("first second", {{OrderField::SavedAt, "2024-03-05 00:00:00"}}),
            WaybillInsert("last second", {{OrderField::SavedAt, "2024-03-05 23:59:59"}}),
            WaybillInsert("day before", {{OrderField::SavedAt, "2024-03-04 23:59:59"}}),
            WaybillInsert("day after", {{OrderField::SavedAt, "2024-03-06 00:00:00"}}),
            WaybillInsert("old state", {{OrderField::PickupState, "未提"}})};
}

} // namespace

class TestPickupWindowQuery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void standsAsItsTemplate();
    void tabWalksTheFiltersListAndEditGroup();
    void opensWithFilledBoxesAndNoQuery();
    void fillsBoxesInReverseQueryOrder();
    void choosesWaybillsByTheFilters_data();
    void choosesWaybillsByTheFilters();
    void listsEveryColumnOfAWaybill_data() { AddStoreRows(); }
    void listsEveryColumnOfAWaybill();
    void totalsTheListedAmounts();
    void periodEndingBeforeItStartsIsTold();
    void largeTotalsShowWhole_data();
    void largeTotalsShowWhole();
    void emptyStateListListsWaybillsWithoutState();
    void failingQueryClearsEverything();
    void exportsColumnsAToNFromRowThree();
    void exportWithoutTemplateSaysSo();
};

void TestPickupWindowQuery::standsAsItsTemplate()
{
    TempDepot depot;
    PickupWindow dialog;
    // Each template entry gives a control id and its rectangle.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("提货管理"));
    // Drop-down boxes stand as high as an edit field; their template height
    // includes the open list. The state picker 1148 is five units wider than
    // its template, so that its states show whole; the number filter 1006 is
    // wider, for a whole waybill number, with the state filter 1145 narrower
    // beside it, and the totals lines 1118 and 1119 reach the buttons.
    QVERIFY(VerifyTemplate(&dialog, {
        {1077, 47, 9, 55, 15},    {1078, 123, 9, 55, 15},   {1019, 207, 10, 41, 14},  {1142, 297, 9, 54, 14},
        {1006, 381, 9, 78, 14},   {1145, 507, 10, 52, 14},  {1074, 567, 7, 39, 18},   {1094, 614, 7, 51, 18},
        {1061, 7, 28, 658, 233},  {1138, 64, 281, 73, 14},  {1139, 193, 281, 73, 14}, {1023, 324, 281, 73, 14},
        {1140, 451, 281, 73, 14}, {1141, 580, 281, 73, 14}, {1126, 20, 308, 41, 8},   {1133, 64, 305, 73, 14},
        {1128, 150, 308, 41, 8},  {1134, 194, 305, 73, 14}, {1060, 279, 308, 41, 8},  {1127, 324, 305, 35, 14},
        {1148, 360, 305, 42, 14}, {1059, 407, 308, 41, 8},  {1029, 452, 305, 201, 14}, {1118, 20, 327, 460, 8},
        {1119, 20, 339, 460, 8},  {1147, 485, 329, 73, 18}, {1075, 580, 329, 73, 18},
    }));
    // The list's headings and widths come in column order, with the waybill ID last at width 40.
    class ResultList *list = ResultListOf(&dialog);
    const QStringList headings{"单位/姓名", "联系电话", "货物名称", "编号",     "件数",     "运费",     "实收运费", "付款方式",
                               "代收货款",  "实际代收", "垫付货款", "实际垫付", "备注",     "是否取货", "ID"};
    // The number column is as wide as a whole waybill number needs.
    const QList<int> widths{90, 90, 90, std::max(120, list->NumberColumnWidth(18)), 70, 70, 90, 90, 90, 90, 90, 90, 150, 90, 40};
    // Fifteen columns: the fourteen that the export writes as A to N, and then ID.
    QCOMPARE(list->model()->columnCount(), 15);
    for (int column = 0; column < 15; ++column) {
        QCOMPARE(list->model()->headerData(column, Qt::Horizontal).toString(), headings.at(column));
        QCOMPARE(list->Header()->sectionSize(column), widths.at(column));
    }
    QVERIFY(list->showGrid());
    // The rows are 20 high and drawn with grid lines.
    QCOMPARE(list->verticalHeader()->defaultSectionSize(), 20);
}

void TestPickupWindowQuery::tabWalksTheFiltersListAndEditGroup()
{
    TempDepot depot;
    PickupWindow dialog;
    // The walk goes left to right through the filters, then the query and unlock buttons and the
    // list. It continues through the edit fields with the state picker right after the state
    // field, and ends with the export and confirm buttons.
    const QList<int> order{FirstDayPicker, LastDayPicker, DestinationBox, ReceiverEdit, NumberEdit, StateFilterBox,
                           QueryButton, UnlockButton, ResultList, FreightEdit, FreightReceivedEdit, PayMethodEdit,
                           CollectedEdit, CollectedReceivedEdit, AdvancedEdit, AdvancedReceivedEdit, StateEdit,
                           StatePickerBox, RemarksEdit, ExportButton, ConfirmButton};
    QCOMPARE(TabWalk(&dialog, FirstDayPicker, order.size()), order);
}

void TestPickupWindowQuery::opensWithFilledBoxesAndNoQuery()
{
    TempDepot depot;
    QVERIFY(depot.execute(queryFixture()));
    MessageRecorder messages;
    PickupWindow dialog;
    // Opening the window runs no query: the list and both totals lines are empty, and export is
    // disabled.
    QCOMPARE(ResultListOf(&dialog)->RowCount(), 0);
    QCOMPARE(labelText(&dialog, ChargedTotalsLabel), QString());
    QCOMPARE(labelText(&dialog, ReceivedTotalsLabel), QString());
    QVERIFY(!exportEnabled(&dialog));
    QCOMPARE(EditGroupState(&dialog), QStringLiteral("locked"));
    QCOMPARE(EditGroupTexts(&dialog), QStringList(9));
    // The state picker stays enabled while the rest of the group is locked;
    // statePickerFillsTheStateField depends on this.
    QVERIFY(ControlOf<QComboBox>(&dialog, StatePickerBox)->isEnabled());
    // Both pickers show today as the query reads it.
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    QCOMPARE(ControlOf<QDateEdit>(&dialog, FirstDayPicker)->text(), today);
    QCOMPARE(ControlOf<QDateEdit>(&dialog, LastDayPicker)->text(), today);
    // A new depot's states: the one read last comes first; the filter shows
    // the state a new waybill is saved in.
    QCOMPARE(TextOf(&dialog, StateFilterBox), QStringLiteral("未取货"));
    QCOMPARE(TextOf(&dialog, StatePickerBox), QStringLiteral("已取货"));
    QCOMPARE(messages.count(), 0);
}

void TestPickupWindowQuery::fillsBoxesInReverseQueryOrder()
{
    TempDepot depot;
    // Both tables are emptied first, so the boxes hold only these rows, and their order shows the
    // reversal.
    QVERIFY(depot.execute({"DELETE FROM TX_Site", "INSERT INTO TX_Site(FWDD) VALUES('A')",
                           "INSERT INTO TX_Site(FWDD) VALUES('B')", "INSERT INTO TX_Site(FWDD) VALUES('C')",
                           "DELETE FROM TX_Take", "INSERT INTO TX_Take(ISTAKE) VALUES('等候')",
                           "INSERT INTO TX_Take(ISTAKE) VALUES('取走')"}));
    PickupWindow dialog;
    QCOMPARE(entries(&dialog, DestinationBox), QStringList({"C", "B", "A"}));
    // The destination box shows its top entry, C.
    QCOMPARE(TextOf(&dialog, DestinationBox), QStringLiteral("C"));
    QCOMPARE(entries(&dialog, StateFilterBox), QStringList({"取走", "等候"}));
    QCOMPARE(entries(&dialog, StatePickerBox), QStringList({"取走", "等候"}));
    // Without the state of new waybills the filter takes the top entry.
    QCOMPARE(TextOf(&dialog, StateFilterBox), QStringLiteral("取走"));
    // Filling the picker leaves the state field empty.
    QCOMPARE(TextOf(&dialog, StateEdit), QString());
}

void TestPickupWindowQuery::choosesWaybillsByTheFilters_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("receiver");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QStringList>("listed");
    // The waybills of 北京 that are not picked up and were saved within SaveDay. C, D, the two
    // out-of-day waybills and "old state" are each left out by one filter.
    const QStringList wholeDay{"A", "B", "first second", "last second"};
    for (const QString store : {"SQLite", "PostgreSQL"}) {
        const auto row = [&store](const char *name) -> QTestData & {
            // Each row name begins with its store, so a failure names the store it came from.
            return QTest::newRow(qPrintable(store + ": " + name)) << store;
        };
        row("neither: the whole day of one destination and state")
            << "北京" << "" << "" << "未取货" << wholeDay;
        row("receiver") << "北京" << "张三" << "" << "未取货" << QStringList{"A", "first second", "last second"};
        row("number") << "北京" << "" << "B" << "未取货" << QStringList{"B"};
        // The filters combine: a receiver and a number from two different waybills list nothing.
        row("receiver and number") << "北京" << "张三" << "B" << "未取货" << QStringList{};
        row("receiver and number of one waybill") << "北京" << "李四" << "B" << "未取货" << QStringList{"B"};
        row("other state") << "北京" << "张三" << "" << "已取货" << QStringList{"C"};
        row("other destination") << "上海" << "" << "" << "未取货" << QStringList{"D"};
        // A receiver of one space is a filter and matches no waybill.
        row("a blank receiver is a receiver") << "北京" << " " << "" << "未取货" << QStringList{};
        // The number is compared untrimmed, so "B " does not find B.
        row("untrimmed number") << "北京" << "" << "B " << "未取货" << QStringList{};
        // % is an ordinary character here, not a pattern, so 张% finds nobody.
        row("no pattern matching") << "北京" << "张%" << "" << "未取货" << QStringList{};
        // An empty destination is compared as empty text, not treated as no filter, so nothing is
        // listed.
        row("empty destination") << "" << "" << "" << "未取货" << QStringList{};
        // The state filter's typed text is queried even when it is not one of its entries.
        row("a state no longer in the list, typed") << "北京" << "" << "" << "未提" << QStringList{"old state"};
    }
}

void TestPickupWindowQuery::choosesWaybillsByTheFilters()
{
    QFETCH(QString, store);
    QFETCH(QString, destination);
    QFETCH(QString, receiver);
    QFETCH(QString, number);
    QFETCH(QString, state);
    QFETCH(QStringList, listed);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute(queryFixture()));
    MessageRecorder messages;
    PickupWindow dialog;
    SetBoxText(&dialog, DestinationBox, destination);
    SetFieldText(&dialog, ReceiverEdit, receiver);
    SetFieldText(&dialog, NumberEdit, number);
    QueryPickups(&dialog, state);
    QStringList numbers = ListedNumbers(&dialog);
    numbers.sort();
    listed.sort();
    QCOMPARE(numbers, listed);
    // Export is enabled exactly when the query listed at least one row.
    QCOMPARE(exportEnabled(&dialog), !listed.isEmpty());
    QCOMPARE(messages.count(), 0);
}

void TestPickupWindowQuery::listsEveryColumnOfAWaybill()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    // Every field gets its own value, so two columns that were swapped or left out would show up.
    QVERIFY(depot.execute({WaybillInsert("N-7", {{OrderField::Receiver, "O'Neil"},
                                                 {OrderField::ReceiverPhone, "010-1"},
                                                 {OrderField::GoodsName, "电子产品"},
                                                 {OrderField::Pieces, "3"},
                                                 {OrderField::Freight, "12.5"},
                                                 {OrderField::FreightReceived, "12"},
                                                 {OrderField::PayMethod, "提付"},
                                                 {OrderField::Collected, "100"},
                                                 {OrderField::CollectedReceived, "99"},
                                                 {OrderField::Advanced, "5"},
                                                 {OrderField::AdvancedReceived, "4"},
                                                 {OrderField::Remarks, "易碎"}})}));
    // The store assigns the ID, so the test reads it back; with only one waybill stored, the first
    // row is this one.
    const QString id = DepotRows("SELECT ID FROM TX_Order", {"ID"}).value(0).value(0);
    PickupWindow dialog;
    SetBoxText(&dialog, DestinationBox, "北京");
    QueryPickups(&dialog, "未取货");
    QCOMPARE(ResultListOf(&dialog)->RowCount(), 1);
    // 未取货 is the state that WaybillInsert gives by default.
    const QStringList expected{"O'Neil", "010-1", "电子产品", "N-7", "3", "12.5", "12", "提付",
                               "100",    "99",    "5",        "4",   "易碎", "未取货", id};
    QCOMPARE(ListedRow(&dialog, 0), expected);
}

void TestPickupWindowQuery::totalsTheListedAmounts()
{
    TempDepot depot;
    // Only the listed rows are summed. Freight: 10.00 + 5.5 + x = 15.50. Collected: 100 + 8元 + ""
    // = 108.00. Advanced: 1 + abc = 1.00. Received: freight 9, collected 50, advanced 2.50. The
    // amounts left unset add nothing, and the picked-up waybill's 1000 is not listed, so it is not
    // counted.
    QVERIFY(depot.execute(
        {WaybillInsert("1", {{OrderField::Freight, "10.00"},
                             {OrderField::Collected, "100"},
                             {OrderField::Advanced, "1"},
                             {OrderField::FreightReceived, "9"}}),
         WaybillInsert("2", {{OrderField::Freight, "5.5"},
                             {OrderField::Collected, "8元"},
                             {OrderField::CollectedReceived, "50"},
                             {OrderField::AdvancedReceived, "2.5"}}),
         WaybillInsert("3", {{OrderField::Freight, "x"}, {OrderField::Collected, ""}, {OrderField::Advanced, "abc"}}),
         WaybillInsert("not listed", {{OrderField::Freight, "1000"}, {OrderField::PickupState, "已取货"}})}));
    PickupWindow dialog;
    SetBoxText(&dialog, DestinationBox, "北京");
    QueryPickups(&dialog, "未取货");
    QCOMPARE(labelText(&dialog, ChargedTotalsLabel), QStringLiteral("运费合计：15.50\t\t代收合计：108.00\t\t垫付合计：1.00"));
    QCOMPARE(labelText(&dialog, ReceivedTotalsLabel), QStringLiteral("实收运费合计：9.00\t\t实收代收合计：50.00\t\t实收垫付合计：2.50"));
    QVERIFY(exportEnabled(&dialog));
}

void TestPickupWindowQuery::largeTotalsShowWhole_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("line");
    QTest::newRow("charged") << int(ChargedTotalsLabel)
                             << "运费合计：1234567.00\t\t代收合计：9876543.21\t\t垫付合计：1377000.50";
    QTest::newRow("received") << int(ReceivedTotalsLabel)
                              << "实收运费合计：1234000.00\t\t实收代收合计：9876543.00\t\t实收垫付合计：1377000.25";
}

void TestPickupWindowQuery::largeTotalsShowWhole()
{
    QFETCH(int, id);
    QFETCH(QString, line);
    // The lines are the longest the totals can produce here; each must fit its label without being
    // clipped.
    TempDepot depot;
    QVERIFY(depot.execute({WaybillInsert("1", {{OrderField::Freight, "1234567.00"},
                                               {OrderField::Collected, "9876543.21"},
                                               {OrderField::Advanced, "1377000.50"},
                                               {OrderField::FreightReceived, "1234000"},
                                               {OrderField::CollectedReceived, "9876543"},
                                               {OrderField::AdvancedReceived, "1377000.25"}})}));
    PickupWindow dialog;
    SetBoxText(&dialog, DestinationBox, "北京");
    QueryPickups(&dialog, "未取货");
    // The label must be a TabbedLabel so that its tabs reach their stops; the laid-out size is
    // then measured against the label's contents rectangle.
    const auto *label = qobject_cast<TabbedLabel *>(ControlOf<QLabel>(&dialog, id));
    QVERIFY2(label, "a plain label shows each tab as one space");
    QCOMPARE(label->text(), line);
    const QSizeF text = laidOutSize(label);
    const QRect room = label->contentsRect();
    QVERIFY2(text.width() <= room.width() && text.height() <= room.height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(text.width()).arg(text.height()).arg(room.width()).arg(room.height())));
}

void TestPickupWindowQuery::periodEndingBeforeItStartsIsTold()
{
    TempDepot depot;
    QVERIFY(depot.execute(queryFixture()));
    MessageRecorder messages;
    PickupWindow dialog;
    // The window is shown and made active so that the focus check at the end has a focus widget to
    // report.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    SetBoxText(&dialog, DestinationBox, "北京");
    QueryPickups(&dialog, "未取货");
    const QStringList listed = ListedNumbers(&dialog);
    const QString charged = labelText(&dialog, ChargedTotalsLabel);
    QVERIFY(exportEnabled(&dialog));
    QCOMPARE(messages.count(), 0);

    // The first day, 2024-03-06, comes after the last day, 2024-03-05.
    QueryPickups(&dialog, "未取货", SaveDay.addDays(1), SaveDay);
    // The message names both dates and belongs to the dialog.
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.startsWith("结束日期 2024-03-05 早于开始日期 2024-03-06"),
             qPrintable(messages.last().text));
    QCOMPARE(messages.last().owner, &dialog);
    // No query ran: the last one's rows and sums stay, and the cursor waits
    // in the last day.
    QCOMPARE(ListedNumbers(&dialog), listed);
    QCOMPARE(labelText(&dialog, ChargedTotalsLabel), charged);
    QVERIFY(exportEnabled(&dialog));
    QCOMPARE(QApplication::focusWidget(), ControlOf<QWidget>(&dialog, LastDayPicker));
}

void TestPickupWindowQuery::emptyStateListListsWaybillsWithoutState()
{
    TempDepot depot;
    // Emptying TX_Take leaves both state boxes without entries.
    QVERIFY(depot.execute({"DELETE FROM TX_Take", WaybillInsert("without state", {{OrderField::PickupState, ""}}),
                           WaybillInsert("not picked up")}));
    PickupWindow dialog;
    QCOMPARE(entries(&dialog, StateFilterBox), QStringList());
    QCOMPARE(entries(&dialog, StatePickerBox), QStringList());
    SetBoxText(&dialog, DestinationBox, "北京");
    // The dates are set by hand and the state filter is left as it opened, empty, so the query
    // looks for an empty state and skips the 未取货 waybill.
    ControlOf<QDateEdit>(&dialog, FirstDayPicker)->setDate(SaveDay);
    ControlOf<QDateEdit>(&dialog, LastDayPicker)->setDate(SaveDay);
    PressButton(&dialog, QueryButton);
    QCOMPARE(ListedNumbers(&dialog), QStringList{"without state"});
}

void TestPickupWindowQuery::failingQueryClearsEverything()
{
    TempDepot depot;
    QVERIFY(depot.execute(queryFixture()));
    MessageRecorder messages;
    PickupWindow dialog;
    SetBoxText(&dialog, DestinationBox, "北京");
    // A first query that succeeds fills the list and enables export, so the clearing afterwards
    // can be seen.
    QueryPickups(&dialog, "未取货");
    QVERIFY(exportEnabled(&dialog));

    // With the table renamed, the next query fails. It shows one 错误 message naming the table,
    // empties the list and both totals lines, and disables export.
    QVERIFY(depot.execute({"ALTER TABLE TX_Order RENAME TO TX_Gone"}));
    QueryPickups(&dialog, "未取货");
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, QStringLiteral("错误"));
    QVERIFY2(messages.last().text.contains("TX_Order"), qPrintable(messages.last().text));
    QCOMPARE(ResultListOf(&dialog)->RowCount(), 0);
    QCOMPARE(labelText(&dialog, ChargedTotalsLabel), QString());
    QCOMPARE(labelText(&dialog, ReceivedTotalsLabel), QString());
    QVERIFY(!exportEnabled(&dialog));

    // So does a database that cannot be reached.
    QVERIFY(depot.execute({"ALTER TABLE TX_Gone RENAME TO TX_Order"}));
    QueryPickups(&dialog, "未取货");
    QVERIFY(exportEnabled(&dialog));
    // The database file is moved away, so the next query cannot open it.
    QVERIFY(QFile::rename(depot.filePath("Data/Tovix.db"), depot.filePath("moved.db")));
    // The clear drops the messages from the earlier steps so that the count below covers only this
    // query.
    messages.clear();
    QueryPickups(&dialog, "未取货");
    QCOMPARE(messages.count(), 1);
    QCOMPARE(ResultListOf(&dialog)->RowCount(), 0);
    QCOMPARE(labelText(&dialog, ChargedTotalsLabel), QString());
    QVERIFY(!exportEnabled(&dialog));
}

void TestPickupWindowQuery::exportsColumnsAToNFromRowThree()
{
    TempDepot depot;
    QVERIFY(depot.execute(
        {WaybillInsert("N-1", {{OrderField::Freight, "12.50"}}), WaybillInsert("N-2"), WaybillInsert("N-3")}));
    MessageRecorder messages;
    PickupWindow dialog;
    SetBoxText(&dialog, DestinationBox, "北京");
    QueryPickups(&dialog, "未取货");
    QStringList opened;
    // The opener records the path and reports success, so no spreadsheet program starts; the
    // previous opener is put back right after the export.
    const SpreadsheetOpener previous = SetSpreadsheetOpener([&opened](const QString &path) {
        opened << path;
        return true;
    });
    PressButton(&dialog, ExportButton);
    SetSpreadsheetOpener(previous);

    QCOMPARE(messages.count(), 0);
    QCOMPARE(opened.size(), 1);
    // The file name joins the window title, the destination and the first and last day as
    // yyyyMMdd.
    QCOMPARE(QFileInfo(opened.first()).fileName(),
             QStringLiteral("提货管理-北京-%1-%1.xlsx").arg(SaveDay.toString(QStringLiteral("yyyyMMdd"))));
    const QMap<QString, SheetCell> cells = ReadSheetCells(opened.first());
    // 件数 and the six amounts are numbers where they hold one, the rest
    // texts as listed.
    const QList<int> numbers{4, 5, 6, 8, 9, 10, 11};
    for (int row = 0; row < 3; ++row) {
        const QStringList listed = ListedRow(&dialog, row);
        for (int c = 0; c < 14; ++c) {
            // Listed row r goes to sheet row 3 + r, and list column c goes to letter A + c.
            const SheetCell cell = cells.value(QString(QChar(u'A' + c)) + QString::number(3 + row));
            const bool number = numbers.contains(c) && !listed.at(c).isEmpty();
            QCOMPARE(cell.type, number ? QString() : QStringLiteral("inlineStr"));
            QCOMPARE(cell.text, number ? QString::number(listed.at(c).toDouble()) : listed.at(c));
        }
    }
    // ID, the fifteenth column, is not exported, and nothing is written below the three rows.
    QVERIFY(!cells.contains(QStringLiteral("O3")));
    QVERIFY(!cells.contains(QStringLiteral("A6")));
}

void TestPickupWindowQuery::exportWithoutTemplateSaysSo()
{
    TempDepot depot;
    QVERIFY(depot.execute({WaybillInsert("N-1")}));
    QVERIFY(QFile::remove(depot.filePath(QStringLiteral("Template/Taketemplate.xltx"))));
    MessageRecorder messages;
    PickupWindow dialog;
    SetBoxText(&dialog, DestinationBox, "北京");
    QueryPickups(&dialog, "未取货");
    bool opened = false;
    // The opener records whether it was called at all; with the template gone, the export must
    // stop before opening anything.
    const SpreadsheetOpener previous = SetSpreadsheetOpener([&opened](const QString &) { return opened = true; });
    PressButton(&dialog, ExportButton);
    SetSpreadsheetOpener(previous);

    QVERIFY(!opened);
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.last().text.startsWith(QStringLiteral("EXCEL模板打开失败，请检查文件是否存在!")));
}

TOVIX_TEST_MAIN(TestPickupWindowQuery)
#include "tst_PickupWindowQuery.moc"
