#include "PrintDialogSeam.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

PrintDialogHandler &currentHandler()
{
    static PrintDialogHandler handler;
    return handler;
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
