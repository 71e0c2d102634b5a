#include "WaybillPrinter.h"

#include "DialogFont.h"
#include "PrintDialogSeam.h"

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
    // Positions are in the printer's own device units, as the form was measured.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPrintRange(QPrinter::AllPages);
    if (!RunPrintDialog(printer, parent, QAbstractPrintDialog::PrintShowPageSize))
        return;
    printer.setDocName(WaybillDocumentName);
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.setFont(WaybillPrintFont(&printer));
    DrawWaybill(painter, page);
    painter.end();
}
