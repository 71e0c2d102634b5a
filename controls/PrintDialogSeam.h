#pragma once

#include <QAbstractPrintDialog>

#include <functional>

class QPrinter;
class QWidget;

// Every print dialog of the program goes through RunPrintDialog, so that tests
// can replace the platform's dialog with one that sets the printer up (for
// example to write a PDF file) and answers.

// Sets the printer up for the job; true when the user confirmed.
using PrintDialogHandler = std::function<bool(QPrinter &printer, QWidget *parent)>;

// Shows the print dialog for printer with the options (page range, selection
// and print-to-file stay off unless given) and returns whether the user
// confirmed.
bool RunPrintDialog(QPrinter &printer, QWidget *parent, QAbstractPrintDialog::PrintDialogOptions options);

// Replaces the dialog; returns the previous handler. An empty handler
// restores the platform's dialog.
PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler);
