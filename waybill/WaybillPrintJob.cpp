/*
 * Prepares a waybill print job. It opens the print dialog on the remembered printer, saves a
 * printer the clerk confirms, and begins painting at the printable corner.
 */
#include "WaybillPrintJob.h"

#include "ConfigFile.h"
#include "MessageSeam.h"
#include "MessageTitles.h"
#include "PrintDialogSeam.h"
#include "PrintableArea.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

void preselect(QPrinter &printer, const QString &name)
{
    // An empty name, or one no installed printer has, leaves the printer the dialog would choose
    // anyway.
    if (!name.isEmpty() && QPrinterInfo::availablePrinterNames().contains(name))
        printer.setPrinterName(name);
}

} // namespace

bool ChooseWaybillPrinter(QPrinter &printer, const PrintSettings &settings, QWidget *parent)
{
    preselect(printer, settings.Printer);
    printer.setPrintRange(QPrinter::AllPages);
    if (!RunPrintDialog(printer, parent, QAbstractPrintDialog::PrintShowPageSize))
        return false;
    // A printout to a file is no choice of printer.
    if (printer.outputFormat() == QPrinter::NativeFormat)
        RememberChosenPrinter(printer.printerName(), parent);
    return true;
}

void RememberChosenPrinter(const QString &printer, QWidget *parent)
{
    // A failed save only warns; the caller goes on to print.
    if (!RememberWaybillPrinter(printer))
        ShowMessage(parent, ConfigFile::NotSavedMessage(QStringLiteral("所选的打印机")), MessageTitle::Notice(),
                    MessageIcon::Warning);
}

bool StartWaybillJob(QPainter &painter, QPrinter &printer, const QString &documentName)
{
    printer.setDocName(documentName);
    return BeginAtPrintableCorner(painter, printer);
}
