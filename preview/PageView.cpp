/*
 * Shows one report page in a scroll area and prints the report. The owner supplies a drawing
 * callback and a PreviewRecord. Each paint renders the whole page into an image at the screen's
 * resolution and draws it shifted by the scroll bar values. Printing hands the same callback a
 * QPrinter instead. recordFor writes the current page, page count and print flag into the stored
 * record before every call, so a SetPage takes effect on the next paint or print.
 */
#include "PageView.h"

#include "PageViewGeometry.h"
#include "PaperChoice.h"
#include "PrintDialogSeam.h"

#include <QApplication>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

const QColor Background(192, 192, 192);

// An image whose resolution reads as the screen's, so that fonts in points
// come out as on paper at the same resolution.
QImage pageImage(int dpiX, int dpiY)
{
    QImage image(PageImageSize(dpiX, dpiY), QImage::Format_RGB32);
    // A metre is 1/0.0254 inches, so dots per inch become dots per metre this way; 96 dpi gives
    // 3780.
    image.setDotsPerMeterX(qRound(dpiX / 0.0254));
    image.setDotsPerMeterY(qRound(dpiY / 0.0254));
    return image;
}

void setUpBar(QScrollBar *bar, int range, int pageStep)
{
    bar->setSingleStep(ScrollLinePixels);
    bar->setPageStep(pageStep);
    bar->setRange(0, ScrollMaximum(range, pageStep));
    // Each setup puts the bar back at 0, so a resize also scrolls back to the top-left corner.
    bar->setValue(0);
}

} // namespace

PageView::PageView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setObjectName(QStringLiteral("pageView"));
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Window, Background);
    viewport()->setPalette(palette);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);
    m_WheelStep = WheelStep(unsigned(QApplication::wheelScrollLines()));
    // The horizontal bar scrolls by lines, pages and its thumb only.
    horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setUpBar(verticalScrollBar(), 0, 0);
    // Both bars get their real ranges on the first resize, from the page extent and the viewport
    // size.
    setUpBar(horizontalScrollBar(), 0, 0);
}

void PageView::SetReport(DrawPage draw, PreviewRecord record)
{
    m_DrawPage = std::move(draw);
    m_Record = record;
    m_PageCount = record.nPageCount;
    m_Page = record.nPage;
}

void PageView::SetPage(int pageCount, int page)
{
    m_PageCount = pageCount;
    m_Page = page;
}

QImage PageView::RenderPage()
{
    // No content of its own: the report paints the whole sheet.
    QImage image = pageImage(logicalDpiX(), logicalDpiY());
    image.fill(Background);
    // With no callback, the image stays plain background.
    if (m_DrawPage)
        m_DrawPage(&image, recordFor(0));
    return image;
}

void PageView::paintEvent(QPaintEvent *)
{
    const QImage image = RenderPage();
    QPainter painter(viewport());
    const QPoint scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    painter.drawImage(PageImageOrigin(logicalDpiX(), logicalDpiY()) - scrolled, image);
}

void PageView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    viewport()->update();
}

void PageView::updateScrollBars()
{
    const QSize extent = ScrollExtent(logicalDpiX(), logicalDpiY());
    const QSize client = viewport()->size();
    setUpBar(verticalScrollBar(), extent.height(), client.height());
    setUpBar(horizontalScrollBar(), extent.width(), client.width());
}

void PageView::scrollContentsBy(int dx, int dy)
{
    // The viewport moves its pixels and Qt repaints the strip this exposes. paintEvent fills that
    // strip using the current bar values.
    viewport()->scroll(dx, dy);
}

void PageView::wheelEvent(QWheelEvent *event)
{
    // m_WheelDelta is passed by address and kept between events. A positive line count steps the
    // bar up and a negative one steps it down, one single step per line.
    const int lines = WheelLines(m_WheelStep, event->angleDelta().y(), &m_WheelDelta);
    const auto action = lines > 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
    for (int i = 0; i < qAbs(lines); ++i)
        verticalScrollBar()->triggerAction(action);
    event->accept();
}

void PageView::PrintReport()
{
    QPrinter printer(QPrinter::HighResolution);
    // The report's pages are A4 portrait: on Letter paper its footer would be cut.
    AskForPaper(printer, QPageSize::A4, QPageLayout::Portrait);
    if (!RunPrintDialog(printer, this, QAbstractPrintDialog::PrintPageRange))
        return;
    // The paper is set again after the dialog, because the user may have chosen another size or
    // orientation there.
    AskForPaper(printer, QPageSize::A4, QPageLayout::Portrait);
    if (m_DrawPage)
        m_DrawPage(&printer, recordFor(1));
}

PreviewRecord PageView::recordFor(int print)
{
    m_Record.nPageCount = m_PageCount;
    m_Record.nPage = m_Page;
    // print is 0 for the screen image and 1 for the printer, as RenderPage and PrintReport pass
    // it.
    m_Record.bPrint = print;
    return m_Record;
}
