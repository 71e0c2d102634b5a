/*
 * Drives the real print preview window through its toolbar actions, dialogs, keys and wheel, with
 * a report function that draws nothing and only records each PreviewRecord it is called with in
 * drawn. open() builds the window, hands it that report and shows it only when LoadContents
 * succeeds; the tests then read the current page, the enabled state of the five navigation actions
 * and the recorded records. init() clears drawn before each test, so every check on drawn sees
 * only the calls that test caused. Modal dialogs are answered by callbacks registered with
 * WhenModalShows before the action that opens them is triggered.
 */
#include "ControlInput.h"
#include "ControlOf.h"
#include "GoToPageDialog.h"
#include "GoToPageForm.h"
#include "ModalDialog.h"
#include "PageView.h"
#include "PdfCapture.h"
#include "PrintPreviewForm.h"
#include "PrintPreviewWindow.h"
#include "TestMain.h"

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

using enum PrintPreviewForm::Id;

namespace {

// Shared by every test in the file, emptied in init, and filled only by recordingReport.
QList<PreviewRecord> drawn;

// The paint device is ignored: every render or print of the report leaves one record, and its
// bPrint field tells a print from an on-screen render.
void recordingReport(QPaintDevice *, PreviewRecord record)
{
    drawn << record;
}

// A record with only the row count set; the window is expected to fill in the page count and page
// before the report sees it.
PreviewRecord rowsOf(int rows)
{
    PreviewRecord record;
    record.nRowCount = rows;
    return record;
}

// Toolbar actions are found by their object name, which is their form id written as a number.
QAction *button(PrintPreviewWindow *preview, int id)
{
    return preview->findChild<QAction *>(QString::number(id));
}

// first, previous, go to, next, last: 1 for enabled.
QString buttonStates(PrintPreviewWindow *preview)
{
    // Builds a five-character string in the fixed order of the list, so "00111" reads first and
    // previous off, go to, next and last on.
    QString states;
    for (int id : {FirstPage, PreviousPage, GoToPage, NextPage, LastPage})
        states += button(preview, id)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return states;
}

} // namespace

class TestPrintPreviewWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void pagesAndButtonsFromTheRows_data();
    void pagesAndButtonsFromTheRows();
    void nextTwiceReachesTheLastPage();
    void goToPageActsAsTheButtons_data();
    void goToPageActsAsTheButtons();
    void cancelledGoToKeepsThePage();
    void noRowsEndsAtOnce();
    void closesOnlyThroughCloseButtonOrBox();
    void pageViewFillsTheWindowBelowTheToolbar();
    void wheelScrollsOnlyOverThePage();
    void printButtonAsksForThePrinter();

private:
    // The returned pointer owns the window, so it is destroyed at the end of each test that opens
    // one.
    std::unique_ptr<PrintPreviewWindow> open(int rows);
};

void TestPrintPreviewWindow::init()
{
    drawn.clear();
}

std::unique_ptr<PrintPreviewWindow> TestPrintPreviewWindow::open(int rows)
{
    auto preview = std::make_unique<PrintPreviewWindow>();
    preview->SetReport(recordingReport, rowsOf(rows));
    // LoadContents returning false leaves the window unshown, as noRowsEndsAtOnce relies on.
    if (preview->LoadContents())
        preview->show();
    return preview;
}

void TestPrintPreviewWindow::pagesAndButtonsFromTheRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("buttons");
    // 30 rows still fit one page, so all five navigation actions are off; from 31 rows there is a
    // second page and go to, next and last come on.
    QTest::newRow("1") << 1 << 1 << "00000";
    QTest::newRow("30") << 30 << 1 << "00000";
    QTest::newRow("31") << 31 << 2 << "00111";
    QTest::newRow("60") << 60 << 2 << "00111";
    QTest::newRow("61") << 61 << 3 << "00111";
}

void TestPrintPreviewWindow::pagesAndButtonsFromTheRows()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    QFETCH(QString, buttons);
    auto preview = open(rows);
    // The window must open with this title and maximized.
    QCOMPARE(preview->windowTitle(), QStringLiteral("打印预览"));
    QVERIFY(preview->windowState().testFlag(Qt::WindowMaximized));
    QCOMPARE(preview->PageCount(), pages);
    QCOMPARE(buttonStates(preview.get()), buttons);
    // Close and print stay enabled whatever the page count.
    QVERIFY(button(preview.get(), ClosePreview)->isEnabled());
    QVERIFY(button(preview.get(), PrintReport)->isEnabled());
    // The count reaches the report through the page view.
    preview->findChild<PageView *>()->RenderPage();
    // The render must have handed the report the window's page count, the original row count and
    // page 1.
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(drawn.last().nPageCount, pages);
    QCOMPARE(drawn.last().nRowCount, rows);
    QCOMPARE(drawn.last().nPage, 1);
}

void TestPrintPreviewWindow::nextTwiceReachesTheLastPage()
{
    // 61 rows make three pages, so a middle page enables everything and the last page turns next
    // and last off.
    auto preview = open(61);
    button(preview.get(), NextPage)->trigger();
    QCOMPARE(preview->CurrentPage(), 2);
    QCOMPARE(buttonStates(preview.get()), QStringLiteral("11111"));
    button(preview.get(), NextPage)->trigger();
    QCOMPARE(preview->CurrentPage(), 3);
    QCOMPARE(buttonStates(preview.get()), QStringLiteral("11100"));
    // The page view must move with the window, not just the window's own counter.
    QCOMPARE(preview->findChild<PageView *>()->CurrentPage(), 3);
    button(preview.get(), PreviousPage)->trigger();
    // Two steps back from page 3 reach page 1, where first and previous go off again.
    button(preview.get(), PreviousPage)->trigger();
    QCOMPARE(preview->CurrentPage(), 1);
    QCOMPARE(buttonStates(preview.get()), QStringLiteral("00111"));
    button(preview.get(), LastPage)->trigger();
    QCOMPARE(buttonStates(preview.get()), QStringLiteral("11100"));
    button(preview.get(), FirstPage)->trigger();
    QCOMPARE(preview->CurrentPage(), 1);
    QCOMPARE(buttonStates(preview.get()), QStringLiteral("00111"));
}

// A typed page above the count is clamped to the last page rather than refused.
void TestPrintPreviewWindow::goToPageActsAsTheButtons_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("buttons");
    QTest::newRow("first") << "1" << 1 << "00111";
    QTest::newRow("middle") << "2" << 2 << "11111";
    QTest::newRow("last") << "3" << 3 << "11100";
    QTest::newRow("above the count") << "500" << 3 << "11100";
}

void TestPrintPreviewWindow::goToPageActsAsTheButtons()
{
    QFETCH(QString, typed);
    QFETCH(int, page);
    QFETCH(QString, buttons);
    // 65 rows make three pages; starting on page 2 shows that the dialog opens with the current
    // page already in its field.
    auto preview = open(65);
    button(preview.get(), NextPage)->trigger();
    int startedAt = 0;
    // The callback runs while the dialog is modal: it records the starting text, replaces it with
    // the typed page and confirms with OK.
    WhenModalShows<GoToPageDialog>([&](GoToPageDialog *dialog) {
        startedAt = TextOf(dialog, GoToPageForm::PageEdit).toInt();
        SetFieldText(dialog, GoToPageForm::PageEdit, typed);
        ControlOf<QPushButton>(dialog, GoToPageForm::OkButton)->click();
    });
    button(preview.get(), GoToPage)->trigger();
    QCOMPARE(startedAt, 2);
    QCOMPARE(preview->CurrentPage(), page);
    QCOMPARE(preview->findChild<PageView *>()->CurrentPage(), page);
    QCOMPARE(buttonStates(preview.get()), buttons);
}

void TestPrintPreviewWindow::cancelledGoToKeepsThePage()
{
    // Cancelling must discard the typed 3 and leave page 2 and its button states as they were.
    auto preview = open(65);
    button(preview.get(), NextPage)->trigger();
    WhenModalShows<GoToPageDialog>([](GoToPageDialog *dialog) {
        SetFieldText(dialog, GoToPageForm::PageEdit, QStringLiteral("3"));
        ControlOf<QPushButton>(dialog, GoToPageForm::CancelButton)->click();
    });
    button(preview.get(), GoToPage)->trigger();
    QCOMPARE(preview->CurrentPage(), 2);
    QCOMPARE(buttonStates(preview.get()), QStringLiteral("11111"));
}

void TestPrintPreviewWindow::noRowsEndsAtOnce()
{
    // With no rows, exec returns 0 at once without ever showing the window and without calling the
    // report.
    PrintPreviewWindow preview;
    preview.SetReport(recordingReport, rowsOf(0));
    QCOMPARE(preview.exec(), 0);
    // Never shown nor hidden.
    QVERIFY(!preview.testAttribute(Qt::WA_WState_ExplicitShowHide));
    QVERIFY(drawn.isEmpty());
}

void TestPrintPreviewWindow::closesOnlyThroughCloseButtonOrBox()
{
    PrintPreviewWindow preview;
    preview.SetReport(recordingReport, rowsOf(40));
    bool stayedOpen = false;
    // Escape, Return and Enter must not close the running preview; only the close action ends
    // exec, again with 0.
    WhenModalShows<PrintPreviewWindow>([&](PrintPreviewWindow *shown) {
        for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(shown, key);
        stayedOpen = shown->isVisible();
        button(shown, ClosePreview)->trigger();
    });
    QCOMPARE(preview.exec(), 0);
    QVERIFY(stayedOpen);
    // The window was shown and drawn before it was closed.
    QVERIFY(!drawn.isEmpty());

    // The close box ends it too.
    auto boxed = open(40);
    // close() returning true means the close event was accepted.
    QVERIFY(boxed->close());
    QVERIFY(!boxed->isVisible());
}

void TestPrintPreviewWindow::pageViewFillsTheWindowBelowTheToolbar()
{
    auto preview = open(40);
    preview->resize(900, 700);
    auto *toolbar = ControlOf<QToolBar>(preview.get(), Toolbar);
    auto *view = preview->findChild<PageView *>();
    const int toolbarHeight = toolbar->height();
    QCOMPARE(ControlOf<QWidget>(preview.get(), ToolbarLine)->geometry(), QRect(0, toolbarHeight, 900, 2));
    QCOMPARE(ControlOf<QWidget>(preview.get(), TopLine)->geometry(), QRect(0, 0, 900, 2));
    QCOMPARE(view->geometry(), QRect(0, toolbarHeight + 2, 900, 700 - toolbarHeight - 2));
    QCOMPARE(preview->palette().color(QPalette::Window), QColor(60, 70, 120));
    // Each of the seven toolbar actions must carry an icon and a tooltip.
    for (int id : {FirstPage, PreviousPage, GoToPage, NextPage, LastPage, ClosePreview, PrintReport}) {
        QVERIFY(!button(preview.get(), id)->icon().isNull());
        QVERIFY(!button(preview.get(), id)->toolTip().isEmpty());
    }
}

void TestPrintPreviewWindow::wheelScrollsOnlyOverThePage()
{
    // Three lines per notch; -120 is one notch downward.
    QApplication::setWheelScrollLines(3);
    auto preview = open(40);
    preview->resize(900, 700);
    QScrollBar *vertical = preview->findChild<PageView *>()->verticalScrollBar();
    TurnWheel(ControlOf<QToolBar>(preview.get(), Toolbar), -120);
    // A notch over the toolbar must leave the page's scroll bar at 0; only a notch over the page
    // view's viewport moves it, here to 45.
    QCOMPARE(vertical->value(), 0);
    TurnWheel(preview->findChild<PageView *>()->viewport(), -120);
    QCOMPARE(vertical->value(), 45);
}

// The printer button opens the platform's print dialog; cancelled, nothing
// is printed, confirmed, the whole report goes to the printer chosen.
void TestPrintPreviewWindow::printButtonAsksForThePrinter()
{
    auto preview = open(40);
    // Counts the records made by printing, as opposed to on-screen renders.
    const auto printed = [] {
        return std::count_if(drawn.begin(), drawn.end(), [](const PreviewRecord &record) { return record.bPrint == 1; });
    };
    int dialogs = 0;
    WhenModalShows<QPrintDialog>([&dialogs](QPrintDialog *dialog) {
        ++dialogs;
        // Rejecting the platform dialog must print nothing.
        dialog->reject();
    });
    button(preview.get(), PrintReport)->trigger();
    QCOMPARE(dialogs, 1);
    QCOMPARE(printed(), 0);

    // While the capture object lives it answers the print dialog, so the second trigger counts one
    // dialog and yields one print record.
    PdfPrintCapture capture(300);
    button(preview.get(), PrintReport)->trigger();
    QCOMPARE(capture.dialogs(), 1);
    QCOMPARE(printed(), 1);
    // 40 rows are two pages, so the whole report goes to print with a page count of 2.
    QCOMPARE(drawn.last().nPageCount, 2);
}

// The .moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
TOVIX_TEST_MAIN(TestPrintPreviewWindow)
#include "tst_PrintPreviewWindow.moc"
