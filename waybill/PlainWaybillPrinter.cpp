/*
 * PrintPlainWaybill lays out the page, asks for A5 landscape paper and a printer, and draws one
 * page. DrawPlainWaybill works in two passes. It draws boxes, lines and barcode bars under a
 * millimetre transform. After restoring the painter, it draws the texts in device coordinates,
 * with a font fitted to each box.
 */
#include "PlainWaybillPrinter.h"

#include "Code128.h"
#include "DialogFont.h"
#include "FormTransform.h"
#include "PaperChoice.h"
#include "TovixApp.h"
#include "WaybillPrintJob.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace {

constexpr double LineWidth = 0.3;     // millimetres
constexpr double SmallestPoints = 4;  // below this a text is cut at its box instead
constexpr int TextFlags = Qt::TextWordWrap;

QTransform millimetres(const QPaintDevice *device)
{
    // One millimetre is dpi / 25.4 device pixels, so at 600 dpi it is about 23.6 pixels.
    return QTransform::fromScale(device->logicalDpiX() / MillimetresPerInch,
                                 device->logicalDpiY() / MillimetresPerInch);
}

// The largest font up to the text's size whose wrapped lines fit the box.
QFont fittingFont(const PlainText &text, const QRectF &box, const QPaintDevice *device)
{
    QFont font = DialogFont(8);
    font.setBold(text.bold);
    const double pixelsPerPoint = device->logicalDpiY() / 72.0;
    // At 600 dpi the floor is round(4 * 8.33) = 33 pixels. A 10-point text starts at 83 pixels and
    // steps down one pixel at a time.
    const int smallest = qMax(1, qRound(SmallestPoints * pixelsPerPoint));
    for (int pixels = qRound(text.points * pixelsPerPoint); pixels >= smallest; --pixels) {
        font.setPixelSize(pixels);
        // Measures the text wrapped to the box's width, so a fit is a test of width and height
        // together.
        const QRectF needed = QFontMetricsF(font, device).boundingRect(box, TextFlags | text.alignment, text.text);
        if (needed.width() <= box.width() && needed.height() <= box.height())
            return font;
    }
    // When nothing fits, the smallest size is used; the clip in drawTexts cuts off the overflow.
    font.setPixelSize(smallest);
    return font;
}

void drawTexts(QPainter &painter, const QList<PlainText> &texts, const QTransform &toDevice)
{
    for (const PlainText &text : texts) {
        // Skips the empty cells of the filler goods lines, as well as empty fields.
        if (text.text.isEmpty())
            continue;
        // The box is mapped to device pixels and drawn with the identity transform, so the font's
        // pixel size is in device pixels.
        const QRectF box = toDevice.mapRect(text.box);
        painter.setFont(fittingFont(text, box, painter.device()));
        painter.save();
        painter.setClipRect(box);
        painter.drawText(box, TextFlags | text.alignment, text.text);
        painter.restore();
    }
}

void drawBarcode(QPainter &painter, const PlainWaybillPage &page)
{
    const QRectF &box = page.barcodeBox;
    // Each bar is a fraction of the barcode box and is scaled here to millimetres in that box.
    for (const QRectF &bar : Code128Bars(page.barcodeText))
        painter.fillRect(QRectF(box.x() + bar.x() * box.width(), box.y() + bar.y() * box.height(),
                                bar.width() * box.width(), bar.height() * box.height()),
                         Qt::black);
}

} // namespace

void DrawPlainWaybill(QPainter &painter, const PlainWaybillPage &page)
{
    const QTransform toDevice = millimetres(painter.device());
    painter.save();
    painter.setTransform(toDevice);
    // The pen width is in millimetres, because the transform is already set.
    painter.setPen(QPen(Qt::black, LineWidth));
    painter.drawRects(page.boxes);
    painter.drawLines(page.lines);
    drawBarcode(painter, page);
    painter.restore();
    // Runs after restore, so the texts' device-space boxes are not transformed a second time.
    drawTexts(painter, page.captions, toDevice);
    drawTexts(painter, page.values, toDevice);
}

void PrintPlainWaybill(const QList<WaybillRow> &rows, QWidget *parent)
{
    const PlainWaybillPage page = PlainWaybillLayout(rows, TheApp().m_CorpName);
    QPrinter printer(QPrinter::HighResolution);
    AskForPaper(printer, QPageSize::A5, QPageLayout::Landscape);
    // A false result, such as a cancelled print dialog, prints nothing.
    if (!ChooseWaybillPrinter(printer, ReadPrintSettings(), parent))
        return;
    // Asked again once a printer is chosen, so the paper request applies to the chosen printer
    // too.
    AskForPaper(printer, QPageSize::A5, QPageLayout::Landscape);
    // The layout is measured from the paper's edge, inside the margins every printer keeps.
    printer.setFullPage(true);
    printer.setDocName(WaybillDocumentName);
    QPainter painter;
    // If the printer cannot start a page, nothing is drawn.
    if (!painter.begin(&printer))
        return;
    DrawPlainWaybill(painter, page);
    painter.end();
}
