#pragma once

#include <QString>

// The server settings the login window's settings panel edits in Config.dat.
namespace ConnectionSettings {

// Shown in the password box instead of the stored password; saving the box
// unchanged keeps the stored password.
inline constexpr char PasswordPlaceholder[] = "602417";

struct Server {
    QString address;
    QString database;
    QString user;
};

QString StoredType();

// Whether a database type is reached over the network (and so has server fields).
bool IsServerType(const QString &type);

// The server fields of a server type's section ("SQL Server" or "PostgreSQL").
Server LoadServer(const QString &type);

// Writes the type alone: the other keys stay as they are.
bool SaveType(const QString &type);

// Writes the type and the server fields of its section, all in one
// replacement of the file; the password only when passwordText is not the
// placeholder, scrambled.
bool SaveServer(const QString &type, const Server &server, const QString &passwordText);

} // namespace ConnectionSettings
