/*
 * Reads and writes Config.dat through IniFile, turning the char-string section and key names into
 * QStrings. Every write, of one value or several, ends in a single IniFile::WriteStrings call, so
 * the file is replaced once per call.
 */
#include "ConfigFile.h"

#include "IniFile.h"

#include <QDir>

namespace ConfigFile {

QString FilePath()
{
    // The current directory is taken at each call, so changing it moves the file that is read and
    // written.
    return QDir::current().filePath(QString::fromLatin1(FileName));
}

QString NotSavedMessage(const QString &what)
{
    return QStringLiteral("无法写入配置文件 %1，%2没有保存，原来的设置保持不变。\n\n请检查磁盘是否已满、文件是否可以写入。")
        .arg(QDir::toNativeSeparators(FilePath()), what);
}

QString Read(const char *section, const char *key)
{
    return IniFile::ReadString(FilePath(), QString::fromUtf8(section), QString::fromUtf8(key));
}

bool Write(const char *section, const char *key, const QString &value)
{
    return Write({{section, key, value}});
}

bool Write(const QList<Entry> &entries)
{
    return Write(FilePath(), entries);
}

bool Write(const QString &path, const QList<Entry> &entries)
{
    QList<IniFile::IniEntry> lines;
    for (const Entry &entry : entries)
        lines.append({QString::fromUtf8(entry.section), QString::fromUtf8(entry.key), entry.value});
    return IniFile::WriteStrings(path, lines);
}

} // namespace ConfigFile
