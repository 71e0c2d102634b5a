/*
 * Builds and prints a calibration page showing where each form field lands: every field caption is
 * drawn at its position with a small cross on it, and a millimetre ruler runs along each axis past
 * the farthest caption. CalibrationPageLayout collects the captions and works out the ruler
 * geometry in millimetres, converting form units through formDpi. PrintCalibrationPage picks the
 * printer and starts the job. It then draws captions and crosses under the form transform,
 * restores the painter, and draws the rulers under the millimetre transform.
 */
#include "CalibrationPage.h"

#include "FormTransform.h"
#include "WaybillPrintJob.h"
#include "WaybillPrinter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace {

constexpr double CrossArm = 1.5;     // millimetres each side of a position
constexpr double RulerGap = 8.0;     // millimetres between the fields and a ruler
constexpr double CaptionWidth = 150; // form units: the widest caption, generously
constexpr double PenWidth = 0.2;     // millimetres
constexpr int LabelHeight = 3;       // millimetres

double tickLength(int mm)
{
    if (mm % 10 == 0)
        return 4.0;
    return mm % 5 == 0 ? 2.5 : 1.5;
}

QString rulerText(int mm)
{
    return QString::number(mm);
}

// Along x at height y, ticks rising from the line, numbers below it.
void addHorizontalRuler(CalibrationLayout &page, double y)
{
    page.rulerLines.append(QLineF(0, y, RulerLength, y));
    // The bound is inclusive, so a 100 mm ruler has 101 ticks (0 to 100) and 11 labels. Ticks
    // subtract from y because y grows downward.
    for (int mm = 0; mm <= RulerLength; ++mm) {
        page.rulerLines.append(QLineF(mm, y, mm, y - tickLength(mm)));
        if (mm % 10 == 0)
            page.rulerLabels.append({QPointF(mm, y + 0.5), rulerText(mm)});
    }
}

// Down from the origin at x, ticks to the left of the line, numbers right of it.
void addVerticalRuler(CalibrationLayout &page, double x)
{
    page.rulerLines.append(QLineF(x, 0, x, RulerLength));
    for (int mm = 0; mm <= RulerLength; ++mm) {
        page.rulerLines.append(QLineF(x, mm, x - tickLength(mm), mm));
        if (mm % 10 == 0)
            page.rulerLabels.append({QPointF(x + 1.0, mm), rulerText(mm)});
    }
}

void drawCrosses(QPainter &painter, const QList<PrintedText> &captions, double formDpi)
{
    // Converts millimetres to form units, formDpi units making an inch. At formDpi 254, with an
    // inch of 25.4 mm, the 1.5 mm arm becomes 15 units.
    const double arm = CrossArm * formDpi / MillimetresPerInch;
    painter.setPen(QPen(Qt::black, PenWidth * formDpi / MillimetresPerInch));
    for (const PrintedText &caption : captions) {
        const QPointF at = caption.position;
        painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
        painter.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
    }
}

void drawRulers(QPainter &painter, const CalibrationLayout &page)
{
    // Lengths stay in millimetres here because drawRulers runs under the millimetre transform, so
    // the 3 set below as the pixel size is a 3 mm label.
    painter.setPen(QPen(Qt::black, PenWidth));
    painter.drawLines(page.rulerLines);
    QFont font = painter.font();
    font.setPixelSize(LabelHeight);
    painter.setFont(font);
    // drawText takes a baseline point, so adding the ascent turns each label's stored top-left
    // corner into its baseline.
    const qreal ascent = QFontMetricsF(font, painter.device()).ascent();
    for (const RulerLabel &label : page.rulerLabels)
        painter.drawText(label.position + QPointF(0, ascent), label.text);
}

} // namespace

CalibrationLayout CalibrationPageLayout(int formDpi)
{
    CalibrationLayout page;
    page.captions = FormFieldCaptions();
    // farthest starts at (0,0) and takes the largest x and the largest y separately, possibly from
    // different captions. With no captions, both rulers sit just past the origin.
    QPoint farthest;
    for (const PrintedText &caption : page.captions)
        farthest = QPoint(qMax(farthest.x(), caption.position.x()), qMax(farthest.y(), caption.position.y()));
    const double mmPerUnit = MillimetresPerInch / formDpi;
    // The lowest caption's bottom (top plus font height) is converted to millimetres, then
    // RulerGap and the longest tick are added, so the tallest tick rising from the line stays
    // RulerGap clear of the text. At formDpi 254 and 600 units, this gives 60 + 8 + 4 = 72 mm.
    addHorizontalRuler(page, (farthest.y() + WaybillFontHeight) * mmPerUnit + RulerGap + tickLength(0));
    // Uses the same sum for x, with CaptionWidth standing in for the unmeasured width of the
    // rightmost caption, because the ticks extend left toward the fields.
    addVerticalRuler(page, (farthest.x() + CaptionWidth) * mmPerUnit + RulerGap + tickLength(0));
    return page;
}

void PrintCalibrationPage(const PrintSettings &settings, QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    // A cancelled printer choice returns before any layout or job is made.
    if (!ChooseWaybillPrinter(printer, settings, parent))
        return;
    const CalibrationLayout page = CalibrationPageLayout(settings.FormDpi);
    QPainter painter;
    if (!StartWaybillJob(painter, printer, CalibrationDocumentName))
        return;
    // The save/restore pair makes the millimetre transform combine with the painter's base
    // transform rather than with the form transform applied here.
    painter.save();
    painter.setTransform(FormTransform(settings, &printer), true);
    painter.setFont(WaybillPrintFont(&printer));
    DrawWaybill(painter, page.captions);
    drawCrosses(painter, page.captions, settings.FormDpi);
    painter.restore();
    painter.setTransform(FormMillimetreTransform(settings, &printer), true);
    drawRulers(painter, page);
    painter.end();
}
