/*
 * Prints waybill rows onto the preprinted form. The layout is built, a printer is chosen, and the
 * page is drawn through the form transform in a single font.
 */
#include "WaybillPrinter.h"

#include "DialogFont.h"
#include "FormTransform.h"
#include "WaybillPrintJob.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

QFont WaybillPrintFont(QPaintDevice *device)
{
    // Sized by the whole line (ascent and descent), as the form's boxes
    // were measured; the face is any with the Chinese glyphs.
    QFont font = DialogFont(8);
    int pixels = WaybillFontHeight;
    font.setPixelSize(pixels);
    // Shrinks the font one pixel at a time until the device reports a line height of at most 30.
    // It stops at 1 pixel whatever the height then is.
    while (pixels > 1 && QFontMetrics(font, device).height() > WaybillFontHeight)
        font.setPixelSize(--pixels);
    return font;
}

void DrawWaybill(QPainter &painter, const QList<PrintedText> &page)
{
    const int ascent = painter.fontMetrics().ascent();
    for (const PrintedText &item : page)
        painter.drawText(item.position + QPoint(0, ascent), item.text);
}

void PrintWaybillForm(const QList<WaybillRow> &rows, QWidget *parent)
{
    const QList<PrintedText> page = WaybillPrintLayout(rows);
    const PrintSettings settings = ReadPrintSettings();
    QPrinter printer(QPrinter::HighResolution);
    if (!ChooseWaybillPrinter(printer, settings, parent))
        return;
    QPainter painter;
    if (!StartWaybillJob(painter, printer))
        return;
    // Combined with, rather than replacing, the transform StartWaybillJob set, so form units start
    // at the printable corner.
    painter.setTransform(FormTransform(settings, &printer), true);
    painter.setFont(WaybillPrintFont(&printer));
    DrawWaybill(painter, page);
    painter.end();
}
