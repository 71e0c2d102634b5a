/*
 * Drives the goods list window against a temporary depot. The tests cover opening it from the main
 * window, its layout and tab order, the destination box, querying a date range and destination,
 * the totals line, the workbook export and the print preview. The query helper sets both date
 * edits and the destination box and then clicks Query, so each test sees the list the window built
 * from exactly that input. Tests with AddStoreRows data run once for each store opened through
 * TOVIX_OPEN_DEPOT. MessageRecorder counts the message boxes shown, so a test can require none or
 * exactly one.
 */
#include "CommandTable.h"
#include "ControlInput.h"
#include "ControlOf.h"
#include "DialogTemplate.h"
#include "GoodsListForm.h"
#include "GoodsListQuery.h"
#include "GoodsListWindow.h"
#include "MainWindow.h"
#include "MessageRecorder.h"
#include "ModalDialog.h"
#include "PictureButton.h"
#include "PrintPreviewWindow.h"
#include "ResultList.h"
#include "SpreadsheetOpener.h"
#include "TabWalk.h"
#include "TabbedLabel.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "TovixApp.h"
#include "WorkbookCells.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QAction>
#include <QImage>
#include <QPushButton>
#include <QTest>

using enum GoodsListForm::Id;

namespace {

// All of March is the range every query below uses; some tests save waybills one second before and
// after it to probe both ends.
const QDate FirstDay(2026, 3, 1);
const QDate LastDay(2026, 3, 31);

// Fields of one inserted waybill. A test names the destination, save time and receiver, and the
// amounts and pay method fall back to the defaults here unless given.
struct Waybill {
    QString destination;
    QString savedAt;
    QString receiver;
    QString freight = QStringLiteral("10.00");
    QString payMethod = QStringLiteral("现付");
    QString collected = QStringLiteral("0.00");
    QString advanced = QStringLiteral("0.00");
};

SqlStatement insertWaybill(const Waybill &w)
{
    // Goods name, pieces and remarks are fixed in the SQL text. The waybill number is NO- followed
    // by the receiver, so numbers differ whenever receivers do.
    return {QStringLiteral("INSERT INTO TX_Order(FW,WDATE,SHR,GGMC,BH,JS,YF,FKFS,DS,DF,BZ) "
                           "VALUES(?,?,?,'电器',?,'1',?,?,?,?,'备注')"),
            {w.destination, w.savedAt, w.receiver, QStringLiteral("NO-") + w.receiver, w.freight, w.payMethod,
             w.collected, w.advanced}};
}

SqlStatement insertSite(const QString &name)
{
    return {QStringLiteral("INSERT INTO TX_Site(FWDD) VALUES(?)"), {name}};
}

// Texts of one column of the list's result, top row first, read through Result rather than the
// view.
QStringList column(const class ResultList *list, int column)
{
    QStringList cells;
    for (int row = 0; row < list->RowCount(); ++row)
        cells << list->Result().Text(row, column);
    return cells;
}

QStringList boxEntries(const QComboBox *box)
{
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    return entries;
}

// Receivers of the waybills the goods list query returns, in its order.
QStringList receiversInQueryOrder(const QString &destination)
{
    QStringList receivers;
    // Runs the window's own SQL straight against the store, so the expected order is whatever the
    // store returns; the window must show that order reversed.
    for (const QStringList &row : DepotRows(GoodsListSql(destination, FirstDay, LastDay), {QStringLiteral("SHR")}))
        receivers << row.first();
    return receivers;
}

QStringList reversed(QStringList list)
{
    // The list is taken by value, so the caller's copy keeps its order.
    std::reverse(list.begin(), list.end());
    return list;
}

void query(GoodsListWindow &window, const QString &destination)
{
    // Every query field is set before the click, so no value from an earlier query or from the
    // defaults leaks in; the first day would otherwise start as today.
    ControlOf<QDateEdit>(&window, FirstDayEdit)->setDate(FirstDay);
    ControlOf<QDateEdit>(&window, LastDayEdit)->setDate(LastDay);
    SetBoxText(&window, DestinationBox, destination);
    ControlOf<QPushButton>(&window, QueryButton)->click();
}

QString totalsText(GoodsListWindow &window)
{
    return ControlOf<TabbedLabel>(&window, TotalsLine)->text();
}

// The x of the leftmost and of the rightmost inked column of a widget.
std::pair<int, int> inkedColumns(QWidget *widget)
{
    const QImage image = widget->grab().toImage();
    // The top-right pixel is taken as the background, so the content must not reach that corner.
    const QRgb background = image.pixel(image.width() - 1, 0);
    int first = -1;
    int last = -1;
    // Scans columns left to right and leaves each column at its first pixel that differs from the
    // background. first keeps the earliest such column and last the latest, and a blank widget
    // gives -1 for both.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != background) {
                first = first < 0 ? x : first;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

class TestGoodsListWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void opensFromMenuAndToolbar();
    void standsAsItsTemplate();
    void tabWalksTheQueryBarThenTheList();
    void listsDestinationsInReverse_data() { AddStoreRows(); }
    void listsDestinationsInReverse();
    void emptySiteTableQueriesTheEmptyDestination();
    void listsThePeriodInReverseWithTotals_data() { AddStoreRows(); }
    void listsThePeriodInReverseWithTotals();
    void secondQueryShowsItsResultOnly();
    void typedDestinationWithAQuote_data() { AddStoreRows(); }
    void typedDestinationWithAQuote();
    void failedQueryClearsListAndTotals_data() { AddStoreRows(); }
    void failedQueryClearsListAndTotals();
    void totalsLineShowsItsTabs();
    void exportsTheListAsShown();
    void printShowsTheListedRowsInThePreview();
};

void TestGoodsListWindow::opensFromMenuAndToolbar()
{
    TempDepot depot;
    MainWindow main;
    main.show();
    QAction *command = ControlOf<QAction>(&main, MenuId::GoodsList);
    auto *button = ControlOf<PictureButton>(main.centralWidget(), ToolbarId::GoodsList);
    QVERIFY(command->isEnabled());
    QVERIFY(button->isEnabled());
    // The menu action and the toolbar button each open a window of their own, so two non-modal
    // GoodsListWindow children of the main window exist afterwards.
    command->trigger();
    QTest::mouseClick(button, Qt::LeftButton);
    const QList<GoodsListWindow *> opened = main.findChildren<GoodsListWindow *>();
    QCOMPARE(opened.size(), 2);
    for (GoodsListWindow *window : opened)
        QVERIFY(window->isVisible() && !window->isModal());
}

void TestGoodsListWindow::standsAsItsTemplate()
{
    TempDepot depot;
    GoodsListWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("货物清单"));
    // The window's controls must match the template entries listed here.
    QVERIFY(VerifyTemplate(&window, {
        {1077, 47, 9, 62, 15}, {1078, 129, 9, 62, 15}, {1019, 222, 10, 65, 14}, {1074, 461, 7, 62, 18},
        {1070, 533, 7, 62, 18}, {1071, 603, 7, 62, 18}, {1061, 7, 28, 658, 334}, {1118, 119, 365, 546, 8},
    }));
    const auto *list = ControlOf<class ResultList>(&window, ResultList);
    QStringList headings;
    QList<int> widths;
    for (int c = 0; c < list->model()->columnCount(); ++c) {
        headings << list->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        widths << list->horizontalHeader()->sectionSize(c);
    }
    QCOMPARE(headings, QStringLiteral("单位/姓名 货物名称 编号 件数 运费 付款方式 代收货款 垫付货款 备注").split(QLatin1Char(' ')));
    // The number column is as wide as a whole waybill number needs.
    QCOMPARE(widths, (QList<int>{100, 100, std::max(120, list->NumberColumnWidth(18)), 80, 80, 100, 100, 100, 150}));
    // The first day starts as today's date, and the last day edit shows dates as year-month-day.
    QCOMPARE(ControlOf<QDateEdit>(&window, FirstDayEdit)->date(), QDate::currentDate());
    QCOMPARE(ControlOf<QDateEdit>(&window, LastDayEdit)->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    for (int id : {QueryButton, ExportButton, PrintButton})
        QVERIFY(!ControlOf<QPushButton>(&window, id)->isDefault());
    // Print and export are enabled even before any query has run.
    QVERIFY(ControlOf<QPushButton>(&window, PrintButton)->isEnabled());
    QVERIFY(ControlOf<QPushButton>(&window, ExportButton)->isEnabled());
}

void TestGoodsListWindow::tabWalksTheQueryBarThenTheList()
{
    TempDepot depot;
    GoodsListWindow window;
    const QList<int> order{FirstDayEdit, LastDayEdit, DestinationBox, QueryButton, ExportButton, PrintButton,
                           ResultList};
    // Starting at the first day edit, Tab visits the query bar left to right and ends on the list.
    QCOMPARE(TabWalk(&window, FirstDayEdit, order.size()), order);
}

void TestGoodsListWindow::listsDestinationsInReverse()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    // The site table is emptied first, so only the two inserted names can reach the box.
    QVERIFY(depot.execute({"DELETE FROM TX_Site", insertSite("甲地"), insertSite("乙地")}));
    QStringList returned;
    // The store's own return order is the reference, since the test does not rely on any order the
    // store might keep.
    for (const QStringList &row : DepotRows(QStringLiteral("SELECT FWDD FROM TX_Site"), {QStringLiteral("FWDD")}))
        returned << row.first();
    QCOMPARE(returned.size(), 2);

    GoodsListWindow window;
    auto *box = ControlOf<QComboBox>(&window, DestinationBox);
    // The box holds the sites reversed and selects entry 0, so the current text is the site the
    // store returned last.
    QCOMPARE(boxEntries(box), reversed(returned));
    QCOMPARE(box->currentIndex(), 0);
    QCOMPARE(box->currentText(), returned.last());
}

void TestGoodsListWindow::emptySiteTableQueriesTheEmptyDestination()
{
    TempDepot depot;
    // One waybill has an empty destination and one does not. With no sites the box stays empty,
    // and querying with an empty destination must match only the first waybill.
    QVERIFY(depot.execute({"DELETE FROM TX_Site", insertWaybill({"", "2026-03-05 10:00:00", "无目的地"}),
                           insertWaybill({"北京", "2026-03-05 10:00:00", "有目的地"})}));
    GoodsListWindow window;
    QCOMPARE(ControlOf<QComboBox>(&window, DestinationBox)->count(), 0);
    ControlOf<QDateEdit>(&window, FirstDayEdit)->setDate(FirstDay);
    ControlOf<QDateEdit>(&window, LastDayEdit)->setDate(LastDay);
    ControlOf<QPushButton>(&window, QueryButton)->click();
    QCOMPARE(column(ControlOf<class ResultList>(&window, ResultList), 0), QStringList{QStringLiteral("无目的地")});
}

void TestGoodsListWindow::listsThePeriodInReverseWithTotals()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    // Three waybills fall inside March for 北京 with odd amounts. The others lie one second before
    // or after the range, or at another destination, and must not be listed.
    QVERIFY(depot.execute({
        insertWaybill({"北京", "2026-02-28 23:59:59", "前一天"}),
        insertWaybill({"北京", "2026-03-01 00:00:00", "X", "12.5", "现付", "100", ""}),
        insertWaybill({"北京", "2026-03-15 12:00:00", "Y", "", "提付", "3元", "7.25"}),
        insertWaybill({"北京", "2026-03-31 23:59:59", "Z", "3元", "代扣", "", "abc"}),
        insertWaybill({"北京", "2026-04-01 00:00:00", "后一天"}),
        insertWaybill({"上海", "2026-03-15 12:00:00", "别处"}),
    }));
    const QStringList queryOrder = receiversInQueryOrder(QStringLiteral("北京"));
    // A set compare, since the order of X, Y and Z is up to the store.
    QCOMPARE(QSet<QString>(queryOrder.begin(), queryOrder.end()), (QSet<QString>{"X", "Y", "Z"}));

    MessageRecorder messages;
    GoodsListWindow window;
    query(window, QStringLiteral("北京"));
    const auto *list = ControlOf<class ResultList>(&window, ResultList);
    QCOMPARE(column(list, 0), reversed(queryOrder));
    // Z is located by its receiver because its row depends on the store order. Column 4 shows the
    // freight text as stored, so "3元" stays unchanged.
    const int z = int(column(list, 0).indexOf(QStringLiteral("Z")));
    QCOMPARE(list->Result().Text(z, 1), QStringLiteral("电器"));
    QCOMPARE(list->Result().Text(z, 2), QStringLiteral("NO-Z"));
    QCOMPARE(list->Result().Text(z, 4), QStringLiteral("3元"));
    QCOMPARE(list->Result().Text(z, 5), QStringLiteral("代扣"));
    QCOMPARE(list->Result().Text(z, 8), QStringLiteral("备注"));
    // Totals trace as in the sum tests: freight 12.5 + 0 + 3, collected 100 + 3 + 0, and advanced
    // 0 + 7.25 + 0, where "abc" counts as 0.
    QCOMPARE(totalsText(window), QStringLiteral("运费合计：15.50\t\t代收合计：103.00\t\t垫付合计：7.25"));
    QCOMPARE(messages.count(), 0);
}

void TestGoodsListWindow::secondQueryShowsItsResultOnly()
{
    TempDepot depot;
    QVERIFY(depot.execute({insertWaybill({"北京", "2026-03-02 08:00:00", "甲", "5"}),
                           insertWaybill({"上海", "2026-03-03 08:00:00", "乙", "7"})}));
    GoodsListWindow window;
    query(window, QStringLiteral("北京"));
    // The second query replaces the first one's rows and totals instead of adding to them.
    query(window, QStringLiteral("上海"));
    QCOMPARE(column(ControlOf<class ResultList>(&window, ResultList), 0), QStringList{QStringLiteral("乙")});
    QCOMPARE(totalsText(window), QStringLiteral("运费合计：7.00\t\t代收合计：0.00\t\t垫付合计：0.00"));

    // A destination with no waybills gives an empty list and zero totals, not an error.
    query(window, QStringLiteral("广州"));
    QCOMPARE(ControlOf<class ResultList>(&window, ResultList)->RowCount(), 0);
    QCOMPARE(totalsText(window), QStringLiteral("运费合计：0.00\t\t代收合计：0.00\t\t垫付合计：0.00"));
}

void TestGoodsListWindow::typedDestinationWithAQuote()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute({insertWaybill({"O'Hara", "2026-03-10 09:00:00", "奥哈拉"})}));
    MessageRecorder messages;
    GoodsListWindow window;
    // A single quote in the typed destination must not break the query: the one waybill is found
    // and no message appears.
    query(window, QStringLiteral("O'Hara"));
    QCOMPARE(column(ControlOf<class ResultList>(&window, ResultList), 0), QStringList{QStringLiteral("奥哈拉")});
    QCOMPARE(messages.count(), 0);
}

void TestGoodsListWindow::failedQueryClearsListAndTotals()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute({insertWaybill({"北京", "2026-03-02 08:00:00", "甲", "5"})}));
    MessageRecorder messages;
    GoodsListWindow window;
    query(window, QStringLiteral("北京"));
    QCOMPARE(ControlOf<class ResultList>(&window, ResultList)->RowCount(), 1);

    // Dropping the order table makes the next query fail. This must show exactly one error message
    // that names the table.
    QVERIFY(depot.execute({"DROP TABLE TX_Order"}));
    query(window, QStringLiteral("北京"));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, QStringLiteral("错误"));
    QVERIFY2(messages.last().text.contains(QStringLiteral("TX_Order"), Qt::CaseInsensitive),
             qPrintable(messages.last().text));
    // After a failure both the list and the totals are cleared, with the totals empty rather than
    // zeros, and the earlier result is not kept.
    QCOMPARE(ControlOf<class ResultList>(&window, ResultList)->RowCount(), 0);
    QCOMPARE(totalsText(window), QString());
}

void TestGoodsListWindow::totalsLineShowsItsTabs()
{
    TabbedLabel label;
    label.resize(400, 20);
    label.setText(QStringLiteral("|\t|"));
    const auto [first, last] = inkedColumns(&label);
    // The first bar is inked within four pixels of the left edge, and the second within four
    // pixels after the first tab stop.
    QVERIFY(first >= 0 && first < 4);
    // A tab reaches the next tab stop; shown as a space, the bars would stand side by side.
    QVERIFY2(last >= label.TabStopDistance() && last < label.TabStopDistance() + 4,
             qPrintable(QStringLiteral("%1 %2 %3").arg(first).arg(last).arg(label.TabStopDistance())));
}

void TestGoodsListWindow::exportsTheListAsShown()
{
    TempDepot depot;
    QVERIFY(depot.execute({insertWaybill({"北京", "2026-03-02 08:00:00", "X", "12.50"}),
                           insertWaybill({"北京", "2026-03-03 08:00:00", "Y", "待定"}),
                           insertWaybill({"北京", "2026-03-04 08:00:00", "Z"})}));
    // The current user set here is what the export writes into H2.
    TheApp().m_CurrentUser = QStringLiteral("李制表");
    MessageRecorder messages;
    GoodsListWindow window;
    QStringList opened;
    // The opener is replaced so the export records the path instead of opening a spreadsheet
    // program; the previous opener is put back right after the click.
    const SpreadsheetOpener previous = SetSpreadsheetOpener([&opened](const QString &path) {
        opened << path;
        return true;
    });
    query(window, QStringLiteral("北京"));
    // The workbook tells of the listed rows, not of fields changed since.
    ControlOf<QDateEdit>(&window, LastDayEdit)->setDate(LastDay.addDays(5));
    SetBoxText(&window, DestinationBox, QStringLiteral("上海"));
    ControlOf<QPushButton>(&window, ExportButton)->click();
    SetSpreadsheetOpener(previous);

    QCOMPARE(messages.count(), 0);
    // The file name and the header cells come from the query that filled the list: the destination
    // 北京 and the March range, not the later edits.
    QCOMPARE(opened, QStringList{depot.filePath(QStringLiteral("Export/货物清单-北京-20260301-20260331.xlsx"))});
    const QMap<QString, SheetCell> cells = ReadSheetCells(opened.first());
    QCOMPARE(cells.value(QStringLiteral("B2")).text, QStringLiteral("北京"));
    QCOMPARE(cells.value(QStringLiteral("E2")).text, QStringLiteral("2026-03-01 至 2026-03-31"));
    QCOMPARE(cells.value(QStringLiteral("H2")).text, QStringLiteral("李制表"));
    const auto *list = ControlOf<class ResultList>(&window, ResultList);
    const QList<int> numbers{GoodsListColumn::Pieces, GoodsListColumn::Freight, GoodsListColumn::Collected,
                             GoodsListColumn::Advanced};
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < GoodsListColumn::Count; ++c) {
            // Column c maps to letter A + c, and list row r to sheet row 4 + r, so the data starts
            // on row 4.
            const SheetCell cell = cells.value(QString(QChar(u'A' + c)) + QString::number(4 + row));
            const QString listed = list->Result().Text(row, c);
            // The pieces and amount columns become numeric cells with no type and a value such as
            // 12.50 written as 12.5. A cell that is not a number, like "待定", stays an inline
            // string as every text column does.
            const bool number = numbers.contains(c) && listed != QStringLiteral("待定");
            QCOMPARE(cell.type, number ? QString() : QStringLiteral("inlineStr"));
            QCOMPARE(cell.text, number ? QString::number(listed.toDouble()) : listed);
        }
    }
    // Nothing is written below the third data row or right of the ninth column.
    QVERIFY(!cells.contains(QStringLiteral("A7")));
    QVERIFY(!cells.contains(QStringLiteral("J4")));
}

void TestGoodsListWindow::printShowsTheListedRowsInThePreview()
{
    TempDepot depot;
    SqlStatements inserts;
    // Inserts 31 waybills, one more than a page holds, so the preview needs two pages.
    for (int i = 0; i < 31; ++i)
        inserts << insertWaybill({"北京", "2026-03-02 08:00:00", QStringLiteral("收%1").arg(i)});
    QVERIFY(depot.execute(inserts));
    MessageRecorder messages;
    GoodsListWindow window;
    query(window, QStringLiteral("北京"));

    int pages = 0;
    // The handler runs once the preview shows modally. It reads the page count and closes the
    // preview so the click can return.
    WhenModalShows<PrintPreviewWindow>([&pages](PrintPreviewWindow *preview) {
        pages = preview->PageCount();
        preview->close();
    });
    QTest::mouseClick(ControlOf<QPushButton>(&window, PrintButton), Qt::LeftButton);
    QCOMPARE(pages, 2);
    QCOMPARE(messages.count(), 0);
}

TOVIX_TEST_MAIN(TestGoodsListWindow)
#include "tst_GoodsListWindow.moc"
