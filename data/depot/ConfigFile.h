#pragma once

#include <QList>
#include <QString>

#include <utility>

// Config.dat, the depot's settings file in the current directory.
namespace ConfigFile {

inline constexpr char FileName[] = "Config.dat";

// Database types, compared exactly (letter case counts).
inline constexpr char TypeAccess[] = "Access";
inline constexpr char TypeSqlServer[] = "SQL Server";
inline constexpr char TypeSQLite[] = "SQLite";
inline constexpr char TypePostgreSQL[] = "PostgreSQL";

// Sections and keys.
inline constexpr char TypeSection[] = "DB_Type";
inline constexpr char TypeKey[] = "DataType";
inline constexpr char AccessSection[] = "Access";
inline constexpr char SQLiteSection[] = "SQLite";
inline constexpr char PathKey[] = "Path";
inline constexpr char SqlServerSection[] = "SQL Server";
inline constexpr char PostgreSQLSection[] = "PostgreSQL";
inline constexpr char ServerKey[] = "ServerIp";
inline constexpr char DatabaseKey[] = "DataBase";
inline constexpr char UserKey[] = "UserName";
inline constexpr char PasswordKey[] = "PassWord";
inline constexpr char PortKey[] = "Port";
inline constexpr char PrintSection[] = "Print";
inline constexpr char FormDpiKey[] = "FormDpi";
inline constexpr char OffsetXKey[] = "OffsetX";
inline constexpr char OffsetYKey[] = "OffsetY";
inline constexpr char PrinterKey[] = "Printer";

// The file's path: the current directory followed by Config.dat.
QString FilePath();

// What the user is told when the file could not be written: what was not
// saved, and that the file keeps the settings it had.
QString NotSavedMessage(const QString &what);

// A value of the file as it is now; empty when file, section or key is missing.
QString Read(const char *section, const char *key);
// Writes one value, keeping the rest of the file; false when it cannot be written.
bool Write(const char *section, const char *key, const QString &value);

struct Entry {
    const char *section;
    const char *key;
    QString value;
};

// Writes several values in one replacement of the file: it holds either all
// the old values or all the new ones. False when it cannot be written.
bool Write(const QList<Entry> &entries);
// The same for the settings file at path, such as that of a depot being made.
bool Write(const QString &path, const QList<Entry> &entries);

} // namespace ConfigFile
