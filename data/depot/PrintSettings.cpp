/*
 * Reads the [Print] settings from the configuration file with range checks, writes them back, and
 * checks the three numbers typed into the settings window. readNumber is the one parser behind
 * both reading and checking, so any value the window accepts is also one that the next read keeps.
 */
#include "PrintSettings.h"

#include "ConfigFile.h"

namespace {

// The whole number in text when it lies in [low, high].
bool readNumber(const QString &text, int low, int high, int *value)
{
    // Surrounding spaces are ignored. On failure *value is left untouched, which is how
    // readSetting keeps its fallback.
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    if (!ok || number < low || number > high)
        return false;
    *value = number;
    return true;
}

int readSetting(const char *key, int low, int high, int fallback)
{
    int value = fallback;
    readNumber(ConfigFile::Read(ConfigFile::PrintSection, key), low, high, &value);
    return value;
}

} // namespace

PrintSettings ReadPrintSettings()
{
    // A default-built PrintSettings supplies each fallback, so a bad stored value reads as the
    // struct's own default.
    const PrintSettings defaults;
    PrintSettings settings;
    settings.FormDpi = readSetting(ConfigFile::FormDpiKey, MinFormDpi, MaxFormDpi, defaults.FormDpi);
    settings.OffsetX = readSetting(ConfigFile::OffsetXKey, -MaxOffset, MaxOffset, defaults.OffsetX);
    settings.OffsetY = readSetting(ConfigFile::OffsetYKey, -MaxOffset, MaxOffset, defaults.OffsetY);
    // The printer name is taken as stored, without any check.
    settings.Printer = ConfigFile::Read(ConfigFile::PrintSection, ConfigFile::PrinterKey);
    return settings;
}

bool WritePrintSettings(const PrintSettings &settings)
{
    using namespace ConfigFile;
    return Write({{PrintSection, FormDpiKey, QString::number(settings.FormDpi)},
                  {PrintSection, OffsetXKey, QString::number(settings.OffsetX)},
                  {PrintSection, OffsetYKey, QString::number(settings.OffsetY)},
                  {PrintSection, PrinterKey, settings.Printer}});
}

bool RememberWaybillPrinter(const QString &printer)
{
    // An empty name, or the name already stored, needs no write and counts as success.
    if (printer.isEmpty() || printer == ConfigFile::Read(ConfigFile::PrintSection, ConfigFile::PrinterKey))
        return true;
    return ConfigFile::Write(ConfigFile::PrintSection, ConfigFile::PrinterKey, printer);
}

// settings must not be null, because the addresses of its fields are taken; wrongField may be
// null.
QString CheckPrintSettings(const QString &formDpi, const QString &offsetX, const QString &offsetY,
                           PrintSettings *settings, PrintSettingsField *wrongField)
{
    struct Check {
        PrintSettingsField field;
        const QString &text;
        int low;
        int high;
        int *value;
        const char *name;
    };
    const Check checks[] = {
        {PrintSettingsField::FormDpi, formDpi, MinFormDpi, MaxFormDpi, &settings->FormDpi, "套打分辨率"},
        {PrintSettingsField::OffsetX, offsetX, -MaxOffset, MaxOffset, &settings->OffsetX, "水平偏移"},
        {PrintSettingsField::OffsetY, offsetY, -MaxOffset, MaxOffset, &settings->OffsetY, "垂直偏移"},
    };
    // Checks run in field order and stop at the first failure. Fields checked before it are
    // already stored in settings, and later ones keep their earlier values. For example, an
    // OffsetX of "600" stores FormDpi, then returns 水平偏移必须是 -500 到 500 之间的整数。 and sets wrongField
    // to OffsetX.
    for (const Check &check : checks) {
        if (readNumber(check.text, check.low, check.high, check.value))
            continue;
        if (wrongField)
            *wrongField = check.field;
        return QStringLiteral("%1必须是 %2 到 %3 之间的整数。")
            .arg(QString::fromUtf8(check.name))
            .arg(check.low)
            .arg(check.high);
    }
    return {};
}
