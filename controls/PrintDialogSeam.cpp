/*
 * Keeps two replaceable handlers in function-local statics, one for the print dialog and one for
 * the default printer. While a handler is empty, the platform's QPrintDialog or the system default
 * printer is used. Setting a handler returns the old one, so callers can put it back.
 */
#include "PrintDialogSeam.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

PrintDialogHandler &currentHandler()
{
    static PrintDialogHandler handler;
    return handler;
}

DefaultPrinterHandler &currentDefaultPrinter()
{
    static DefaultPrinterHandler handler;
    return handler;
}

bool setUpSystemDefaultPrinter(QPrinter &printer)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    // No default printer is configured; the printer is left untouched.
    if (info.isNull())
        return false;
    printer.setPrinterName(info.printerName());
    printer.setPageSize(info.defaultPageSize());
    printer.setDuplex(info.defaultDuplexMode());
    // The settings are applied either way, but the result rests on whether Qt reports the named
    // printer as valid.
    return printer.isValid();
}

} // namespace

bool RunPrintDialog(QPrinter &printer, QWidget *parent, QAbstractPrintDialog::PrintDialogOptions options)
{
    if (const PrintDialogHandler &handler = currentHandler())
        return handler(printer, parent);
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(options);
    return dialog.exec() == QDialog::Accepted;
}

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler)
{
    return std::exchange(currentHandler(), std::move(handler));
}

bool SetUpDefaultPrinter(QPrinter &printer)
{
    if (const DefaultPrinterHandler &handler = currentDefaultPrinter())
        return handler(printer);
    return setUpSystemDefaultPrinter(printer);
}

DefaultPrinterHandler SetDefaultPrinterHandler(DefaultPrinterHandler handler)
{
    return std::exchange(currentDefaultPrinter(), std::move(handler));
}
