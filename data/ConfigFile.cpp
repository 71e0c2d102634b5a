/*
 * Resolves the configuration file against the current directory on every call and passes reads and
 * writes to IniFile, turning the UTF-8 section and key names into QString. WriteSection gathers
 * several keys of one section so that IniFile writes them in a single call.
 */
#include "ConfigFile.h"

#include "IniFile.h"

#include <QDir>

namespace ConfigFile {

QString FilePath()
{
    return QDir::current().filePath(QString::fromLatin1(FileName));
}

QString Read(const char *section, const char *key)
{
    return IniFile::ReadString(FilePath(), QString::fromUtf8(section), QString::fromUtf8(key));
}

bool Write(const char *section, const char *key, const QString &value)
{
    return IniFile::WriteString(FilePath(), QString::fromUtf8(section), QString::fromUtf8(key), value);
}

bool WriteSection(const char *section, const QList<std::pair<const char *, QString>> &values)
{
    QList<IniFile::IniEntry> entries;
    for (const auto &[key, value] : values)
        entries.append({QString::fromUtf8(section), QString::fromUtf8(key), value});
    return IniFile::WriteStrings(FilePath(), entries);
}

} // namespace ConfigFile
