#pragma once

#include <QString>

#include <functional>

// Every finished workbook is handed to the user's spreadsheet program through
// OpenInSpreadsheet, so that tests can stand in for the program.

// Starts a program that shows the workbook; true when one was started.
using SpreadsheetOpener = std::function<bool(const QString &workbookPath)>;

bool OpenInSpreadsheet(const QString &workbookPath);

// Replaces the opener; returns the previous one. An empty opener restores
// the platform's.
SpreadsheetOpener SetSpreadsheetOpener(SpreadsheetOpener opener);

// The platform's way: on Windows and macOS the program registered for .xlsx
// files; elsewhere the program the desktop names for them (through
// xdg-open), or else LibreOffice.
bool OpenWithDesktop(const QString &workbookPath);
