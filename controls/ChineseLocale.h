#pragma once

class QCoreApplication;

// Runs the program in Simplified Chinese whatever the system's language:
// the zh_CN locale for dates and Qt's own Chinese translations, so that the
// standard dialogs (print dialog, calendar, the edit fields' menus, message
// box buttons) speak like the rest. Numbers keep the C library's C rules
// (a point before the decimals), so they read the same everywhere.
// Returns false when Qt's translations are not installed.
bool UseChineseLocale(QCoreApplication *app);
