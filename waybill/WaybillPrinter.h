#pragma once

#include "WaybillPrintLayout.h"

#include <QFont>

class QPainter;
class QPaintDevice;
class QWidget;

// The document name of a printed waybill.
inline const QString WaybillDocumentName = QStringLiteral("票据打印");

// Prints the rows onto the preprinted form, one page, on the printer the user
// picks in the print dialog. A cancelled dialog or a job that cannot start
// prints nothing and says nothing.
void PrintWaybillForm(const QList<WaybillRow> &rows, QWidget *parent);

// Draws the values at their device-unit positions, each text's top-left
// corner at its point.
void DrawWaybill(QPainter &painter, const QList<PrintedText> &page);

// The one font of the printout: its lines are 30 device units high on device.
QFont WaybillPrintFont(QPaintDevice *device);
