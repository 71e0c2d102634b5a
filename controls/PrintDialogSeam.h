#pragma once

#include <QAbstractPrintDialog>

#include <functional>

class QPrinter;
class QWidget;

// Every print dialog of the program goes through RunPrintDialog, and every
// job for the default printer through SetUpDefaultPrinter, so that tests can
// replace the platform's dialog or default printer with one that sets the
// printer up (for example to write a PDF file) and answers.

// Sets the printer up for the job; true when the user confirmed.
using PrintDialogHandler = std::function<bool(QPrinter &printer, QWidget *parent)>;

// Shows the print dialog for printer with the options (page range, selection
// and print-to-file stay off unless given) and returns whether the user
// confirmed.
bool RunPrintDialog(QPrinter &printer, QWidget *parent, QAbstractPrintDialog::PrintDialogOptions options);

// Replaces the dialog; returns the previous handler. An empty handler
// restores the platform's dialog.
PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler);

// Sets the printer up for a job; false when there is no such printer.
using DefaultPrinterHandler = std::function<bool(QPrinter &printer)>;

// Points printer at the system's default printer with that printer's default
// settings; false when there is none.
bool SetUpDefaultPrinter(QPrinter &printer);

// Replaces the default printer; returns the previous handler. An empty
// handler restores the system's.
DefaultPrinterHandler SetDefaultPrinterHandler(DefaultPrinterHandler handler);
