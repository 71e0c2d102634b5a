#pragma once

#include "ResultTable.h"
#include "SqlStatement.h"

#include <QList>
#include <QString>
#include <QStringList>

class DatabaseConnection;
enum class Insertion;
enum class RowChange;

// A login account as TX_Admin keeps it.
struct AccountEntry {
    QString account;  // AccountField::Account
    QString password; // AccountField::Password
    QString name;     // AccountField::Name
};

// What deleting an account did. LastAccount: it would have left no account
// to log in with, so nothing was deleted.
enum class AccountRemoval { Deleted, NoSuchAccount, LastAccount, Failed };

// The account list's columns: ID, account, password (out of sight) and name.
const ColumnTable &AccountColumns();

// Every account in the database's order, in AccountColumns, each with its ID.
bool LoadAccounts(DatabaseConnection &conn, ResultTable *rows);

// Adds the account unless one of that name is stored already (Duplicate).
Insertion AddAccount(DatabaseConnection &conn, const AccountEntry &entry);

// Gives the account with that ID the three texts; another account may have
// the same name.
RowChange ChangeAccount(DatabaseConnection &conn, int id, const AccountEntry &entry);

// The statements, in one transaction, that delete every account of that
// name while holding all the others; the last one deletes.
SqlStatements AccountDeletion(const QString &account);

// Deletes every account of that name, unless no account would be left.
AccountRemoval DeleteAccount(DatabaseConnection &conn, const QString &account);
