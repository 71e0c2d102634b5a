/*
 * Checks that PageView paints one report page on a grey field, scrolls over it and prints through
 * a print dialog. recordingReport logs each draw request into drawCalls: the surface size, its
 * dpi, whether it was a printer, and the record passed. It also paints image surfaces solid red,
 * so screen grabs show where the sheet lands. Before every test, init clears drawCalls and builds
 * a fresh 600x400 view over a 3-page report showing page 1. PdfPrintCapture and WhenModalShows
 * answer the print dialog by accepting or rejecting it.
 */
#include "ControlInput.h"
#include "MessageRecorder.h"
#include "ModalDialog.h"
#include "PageView.h"
#include "PdfCapture.h"
#include "TestMain.h"

#include <QApplication>
#include <QPrinter>
#include <QPrintDialog>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

// Grey is the background around the sheet; Sheet is the colour recordingReport fills image
// surfaces with.
const QColor Grey(192, 192, 192);
const QColor Sheet(200, 40, 40);

// What the page view asked of the report, call by call.
struct DrawCall {
    PreviewRecord record;
    QSize surface;
    int dpi = 0;
    bool printer = false;
};
QList<DrawCall> drawCalls;

// Only QImage surfaces are filled, so printer calls leave no pixels and show up only through
// drawCalls.
void recordingReport(QPaintDevice *surface, PreviewRecord record)
{
    drawCalls << DrawCall{record, QSize(surface->width(), surface->height()), surface->logicalDpiY(),
                          dynamic_cast<QPrinter *>(surface) != nullptr};
    if (auto *image = dynamic_cast<QImage *>(surface))
        image->fill(Sheet);
}

PreviewRecord report(int pageCount, int page)
{
    PreviewRecord record;
    // 30 rows per page, so 90 rows for 3 pages.
    record.nRowCount = pageCount * 30;
    record.nPageCount = pageCount;
    record.nPage = page;
    return record;
}

} // namespace

class TestPageView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void showsTheCurrentPageHalfAnInchIn();
    void scrollBarsCoverTheSheetAndClamp();
    void wheelScrollsByLinesPerNotch_data();
    void wheelScrollsByLinesPerNotch();
    void resizeShowsTheTopLeftAgain();
    void printsEveryPageOnThePrinterChosen();
    void cancelledDialogPrintsNothing();
    void opensThePlatformPrintDialog();

private:
    std::unique_ptr<PageView> m_View;
};

void TestPageView::init()
{
    drawCalls.clear();
    // Fixes the lines per wheel notch so the scroll results do not depend on the system setting.
    QApplication::setWheelScrollLines(3);
    m_View = std::make_unique<PageView>();
    m_View->resize(600, 400);
    m_View->SetReport(recordingReport, report(3, 1));
    m_View->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_View.get()));
}

void TestPageView::showsTheCurrentPageHalfAnInchIn()
{
    QCOMPARE(m_View->logicalDpiY(), 96);
    m_View->resize(1000, 800);
    m_View->SetPage(3, 2);
    const QImage shown = m_View->viewport()->grab().toImage();
    // At 96 dpi half an inch is 48 px, so the sheet starts at pixel 48 in both directions. Its 793
    // px width covers pixels 48 through 48 + 792.
    QCOMPARE(shown.pixelColor(47, 47), Grey);
    QCOMPARE(shown.pixelColor(48, 48), Sheet);
    QCOMPARE(shown.pixelColor(48 + 792, 48), Sheet);
    QCOMPARE(shown.pixelColor(48 + 793, 48), Grey);

    QVERIFY(!drawCalls.isEmpty());
    const DrawCall last = drawCalls.last();
    // The view asks the report to draw at screen dpi onto a 793 x 1122 surface, with bPrint 0 and
    // the page and count set by SetPage.
    QCOMPARE(last.surface, QSize(793, 1122));
    QCOMPARE(last.dpi, 96);
    QCOMPARE(last.record.nPage, 2);
    QCOMPARE(last.record.nPageCount, 3);
    QCOMPARE(last.record.bPrint, 0);
}

void TestPageView::scrollBarsCoverTheSheetAndClamp()
{
    QScrollBar *vertical = m_View->verticalScrollBar();
    QScrollBar *horizontal = m_View->horizontalScrollBar();
    const QSize client = m_View->viewport()->size();
    // The scroll extent is the sheet plus a 48 px margin on each side, 1122 + 96 = 1218 high and
    // 793 + 96 = 889 wide, minus the visible client area.
    QCOMPARE(vertical->maximum(), 1218 - client.height());
    QCOMPARE(vertical->pageStep(), client.height());
    QCOMPARE(horizontal->maximum(), 889 - client.width());
    QCOMPARE(horizontal->pageStep(), client.width());

    vertical->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    horizontal->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // A single step is 15 px, so the sheet's corner moves from 48 to 33.
    QCOMPARE(vertical->value(), 15);
    QCOMPARE(horizontal->value(), 15);
    const QImage scrolled = m_View->viewport()->grab().toImage();
    QCOMPARE(scrolled.pixelColor(32, 32), Grey);
    QCOMPARE(scrolled.pixelColor(33, 33), Sheet);

    vertical->triggerAction(QAbstractSlider::SliderToMaximum);
    QCOMPARE(vertical->value(), 1218 - client.height());
    // A page step past the end stays clamped at the maximum.
    vertical->triggerAction(QAbstractSlider::SliderPageStepAdd);
    QCOMPARE(vertical->value(), 1218 - client.height());
    // The sheet's bottom then ends half an inch above the window's.
    const QImage bottom = m_View->viewport()->grab().toImage();
    QCOMPARE(bottom.pixelColor(100, client.height() - 48 - 1), Sheet);
    QCOMPARE(bottom.pixelColor(100, client.height() - 48 + 1), Grey);
}

void TestPageView::wheelScrollsByLinesPerNotch_data()
{
    QTest::addColumn<int>("linesPerNotch");
    QTest::addColumn<int>("oneNotch");
    // One 120-unit notch scrolls the lines per notch times 15 px, for example 3 x 15 = 45.
    QTest::newRow("3 lines") << 3 << 45;
    QTest::newRow("1 line") << 1 << 15;
}

void TestPageView::wheelScrollsByLinesPerNotch()
{
    QFETCH(int, linesPerNotch);
    QFETCH(int, oneNotch);
    QApplication::setWheelScrollLines(linesPerNotch);
    // A view with no report set still has a sheet to scroll over.
    PageView view;
    view.resize(600, 400);
    view.show();
    QScrollBar *vertical = view.verticalScrollBar();
    TurnWheel(view.viewport(), -120);
    QCOMPARE(vertical->value(), oneNotch);
    TurnWheel(view.viewport(), -120);
    QCOMPARE(vertical->value(), 2 * oneNotch);
    // Half a notch back keeps its remainder for the next half.
    TurnWheel(view.viewport(), 60);
    TurnWheel(view.viewport(), 60);
    QCOMPARE(vertical->value(), oneNotch);
    // Ten notches back overshoot the top and clamp at 0.
    TurnWheel(view.viewport(), 1200);
    QCOMPARE(vertical->value(), 0);
}

void TestPageView::resizeShowsTheTopLeftAgain()
{
    m_View->verticalScrollBar()->setValue(300);
    m_View->horizontalScrollBar()->setValue(100);
    // Resizing returns both bars to the top-left and recomputes the maximum for the new client
    // height.
    m_View->resize(500, 700);
    QCOMPARE(m_View->verticalScrollBar()->value(), 0);
    QCOMPARE(m_View->horizontalScrollBar()->value(), 0);
    QCOMPARE(m_View->verticalScrollBar()->maximum(), 1218 - m_View->viewport()->height());
    QCOMPARE(m_View->viewport()->grab().toImage().pixelColor(48, 48), Sheet);
}

void TestPageView::printsEveryPageOnThePrinterChosen()
{
    // Accepts the print dialog with a printer at 600 dpi.
    PdfPrintCapture capture(600);
    MessageRecorder messages;
    m_View->SetPage(3, 3);
    drawCalls.clear();
    m_View->PrintReport();
    QCOMPARE(messages.count(), 0);
    QCOMPARE(capture.dialogs(), 1);
    // Printing makes exactly one report call, handed the printer at its dpi, with bPrint 1 and the
    // page count, and it shows no message.
    QCOMPARE(drawCalls.size(), 1);
    QVERIFY(drawCalls.first().printer);
    QCOMPARE(drawCalls.first().dpi, 600);
    QCOMPARE(drawCalls.first().record.bPrint, 1);
    QCOMPARE(drawCalls.first().record.nPageCount, 3);
}

void TestPageView::cancelledDialogPrintsNothing()
{
    // Passing false makes the capture reject the dialog, so the report is never called and no
    // message appears.
    PdfPrintCapture cancelled(600, false);
    MessageRecorder messages;
    drawCalls.clear();
    m_View->PrintReport();
    QCOMPARE(cancelled.dialogs(), 1);
    QCOMPARE(messages.count(), 0);
    QVERIFY(drawCalls.isEmpty());
}

// The platform's own print dialog, whether or not the system has a printer.
void TestPageView::opensThePlatformPrintDialog()
{
    MessageRecorder messages;
    drawCalls.clear();
    int dialogs = 0;
    WhenModalShows<QPrintDialog>([&dialogs](QPrintDialog *dialog) {
        ++dialogs;
        // The platform dialog must offer a page range. Rejecting it must print nothing and show no
        // message.
        QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        dialog->reject();
    });
    m_View->PrintReport();
    QCOMPARE(dialogs, 1);
    QCOMPARE(messages.count(), 0);
    QVERIFY(drawCalls.isEmpty());
}

TOVIX_TEST_MAIN(TestPageView)
#include "tst_PageView.moc"
