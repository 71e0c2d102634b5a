#pragma once

#include <QList>
#include <QString>

// Settings files in the manner of the Windows profile functions: the file is
// GBK text; section and key names match without regard to letter case; a
// missing file, section or key reads as the empty text.
namespace IniFile {

// The value of key in section, trimmed of surrounding blanks and one pair of
// enclosing quotes, and cut to bufferSize - 1 characters.
QString ReadString(const QString &path, const QString &section, const QString &key,
                   int bufferSize = 260);

// Replaces the value of key in place, or adds the key at the end of its
// section, or adds the section at the end of the file. Every other line keeps
// its text and its place. The file is replaced as a whole, so a failed write
// leaves the old file intact. Returns false when the file cannot be written.
bool WriteString(const QString &path, const QString &section, const QString &key,
                 const QString &value);

struct Entry {
    QString section;
    QString key;
    QString value;
};

// Writes every entry as WriteString would, one after the other, but replaces
// the file once: it then holds either all the old values or all the new.
bool WriteStrings(const QString &path, const QList<Entry> &entries);

} // namespace IniFile
