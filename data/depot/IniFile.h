#pragma once

#include <QList>
#include <QString>

// Settings files in the manner of the Windows profile functions: the file is
// GBK text; section and key names match without regard to letter case; a
// missing file, section or key reads as the empty text.
namespace IniFile {

// One value of a settings file.
struct IniEntry {
    QString section;
    QString key;
    QString value;
};

// The value of key in section, trimmed of surrounding blanks and one pair of
// enclosing quotes, and cut to bufferSize - 1 characters.
QString ReadString(const QString &path, const QString &section, const QString &key,
                   int bufferSize = 260);

// Replaces the value of key in place, or adds the key at the end of its
// section, or adds the section at the end of the file. Every other line keeps
// its text and its place. The file is replaced as a whole, and only once
// every byte is written, so a failed write (a full disk included) leaves the
// old file intact. Returns false when the file cannot be written.
bool WriteString(const QString &path, const QString &section, const QString &key,
                 const QString &value);

// Writes several values as WriteString does, in one replacement of the file:
// either all of them are written or the old file stays as it was.
bool WriteStrings(const QString &path, const QList<IniEntry> &entries);

} // namespace IniFile
