#pragma once

#include <QString>

class AdoConn;

// What checking an account and password found: Unreachable when the
// database could not be asked (the user has been told why).
enum class AccountCheck { Found, Wrong, Unreachable };

// Whether TX_Admin holds the account with that password.
AccountCheck FindAccount(AdoConn &conn, const QString &account, const QString &password);

// The user's name (YHMC) of an account; empty when there is none.
QString UserName(AdoConn &conn, const QString &account);
