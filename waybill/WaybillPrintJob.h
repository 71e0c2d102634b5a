#pragma once

#include "PrintSettings.h"

#include <QString>

class QPainter;
class QPrinter;
class QWidget;

// The document name of every printed waybill page.
inline const QString WaybillDocumentName = QStringLiteral("票据打印");

// Asks for the printer of a waybill printout: the print dialog opens on the
// printer of settings (the one last chosen for waybills), and a printer
// confirmed there is remembered for the next time. False when the clerk
// cancels.
bool ChooseWaybillPrinter(QPrinter &printer, const PrintSettings &settings, QWidget *parent);

// Remembers printer as the one last chosen for waybills; when Config.dat
// cannot be written, tells the clerk so over parent. The printout goes on
// either way.
void RememberChosenPrinter(const QString &printer, QWidget *parent);

// Starts the one-page job on printer, the painter's origin at the corner of
// the printer's printable area; false, silently, when it cannot start.
bool StartWaybillJob(QPainter &painter, QPrinter &printer, const QString &documentName = WaybillDocumentName);
