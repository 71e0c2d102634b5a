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

} // namespace ConfigFile
