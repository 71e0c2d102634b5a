#include "WaybillPrintJob.h"

#include "PrintDialogSeam.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

void preselect(QPrinter &printer, const QString &name)
{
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
        RememberWaybillPrinter(printer.printerName());
    return true;
}

bool StartWaybillJob(QPainter &painter, QPrinter &printer, const QString &documentName)
{
    printer.setDocName(documentName);
    return painter.begin(&printer);
}
