#pragma once

#include <QString>

class DatabaseConnection;

// What checking an account and password found: Unreachable when the
// database could not be asked (the user has been told why).
enum class AccountCheck { Found, Wrong, Unreachable };

// Whether TX_Admin holds the account with that password.
AccountCheck FindAccount(DatabaseConnection &conn, const QString &account, const QString &password);

// The user's name (AccountField::Name) of an account; empty when there is none.
QString UserName(DatabaseConnection &conn, const QString &account);
