#pragma once

#include <QString>

// How waybills land on the preprinted form: [Print] of Config.dat.
struct PrintSettings {
    // The resolution, in dots per inch, that the form's positions refer to.
    int FormDpi = 180;
    // Where the form's origin lies from the corner of the printable area, in
    // tenths of a millimetre; right and down are positive.
    int OffsetX = 0;
    int OffsetY = 0;
    // The printer last chosen for waybills; empty for the system's default.
    QString Printer;
};

inline constexpr int MinFormDpi = 60;
inline constexpr int MaxFormDpi = 1200;
inline constexpr int MaxOffset = 500;

// The settings as the file holds them now: a missing, unreadable or
// out-of-range value reads as its default.
PrintSettings ReadPrintSettings();

// Writes all four keys in one replacement of Config.dat, keeping every other
// section and key; false when the file cannot be written.
bool WritePrintSettings(const PrintSettings &settings);

// Remembers the printer last chosen, when it changed.
bool RememberWaybillPrinter(const QString &printer);

// The fields of the settings window, in the order they are checked.
enum class PrintSettingsField { FormDpi, OffsetX, OffsetY };

// The settings typed into the settings window. Returns the message that
// names the first field out of range, and that field in wrongField, or an
// empty text when settings holds the checked values.
QString CheckPrintSettings(const QString &formDpi, const QString &offsetX, const QString &offsetY,
                           PrintSettings *settings, PrintSettingsField *wrongField = nullptr);
