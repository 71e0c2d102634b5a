/*
 * Finds the corner of the printable area from the page layout with the driver's minimum margins,
 * then starts painting with the origin moved there.
 */
#include "PrintableArea.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

QPointF PrintableAreaCorner(const QPrinter &printer)
{
    QPageLayout printable = printer.pageLayout();
    // Standard mode with minimum margins makes paintRect the area inside the driver's margins
    // alone, not inside the layout's default margins.
    printable.setMode(QPageLayout::StandardMode);
    printable.setMargins(printable.minimumMargins());
    const QRectF sheet = printable.fullRect(QPageLayout::Inch);
    const QRectF area = printable.paintRect(QPageLayout::Inch);
    return QPointF((area.left() - sheet.left()) * printer.logicalDpiX(),
                   (area.top() - sheet.top()) * printer.logicalDpiY());
}

bool BeginAtPrintableCorner(QPainter &painter, QPrinter &printer)
{
    // The whole sheet is the device, so that the corner alone decides the origin.
    printer.setFullPage(true);
    if (!painter.begin(&printer))
        return false;
    painter.translate(PrintableAreaCorner(printer));
    return true;
}
