#pragma once

#include "WaybillPrintLayout.h"

#include <QFont>

class QPainter;
class QPaintDevice;
class QWidget;

// Prints the rows onto the preprinted form, one page, on the printer the user
// picks in the print dialog, through the form transform of [Print] in
// Config.dat. A cancelled dialog or a job that cannot start prints nothing
// and says nothing.
void PrintWaybillForm(const QList<WaybillRow> &rows, QWidget *parent);

// Draws the values at their form-unit positions, each text's top-left
// corner at its point; the painter's transform maps form units to the page.
void DrawWaybill(QPainter &painter, const QList<PrintedText> &page);

// The one font of the printout: its lines are 30 form units high.
QFont WaybillPrintFont(QPaintDevice *device);
