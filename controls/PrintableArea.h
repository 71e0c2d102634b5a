#pragma once

#include <QPointF>

class QPainter;
class QPrinter;

// Where a printout starts: the corner of the area the printer can print on,
// inside the margins its driver reports as out of reach. The margins the
// page layout keeps by default (Qt's 10 points) play no part.

// The printable area's top-left corner in device pixels from the sheet's corner.
QPointF PrintableAreaCorner(const QPrinter &printer);

// Starts the job on printer with the painter's origin at that corner, for
// the printer chosen last (call it after the print dialog). False when the
// job cannot start.
bool BeginAtPrintableCorner(QPainter &painter, QPrinter &printer);
