/*
 * Checks a log-in against TX_Admin and looks up an account's user name. Both use equality
 * conditions on the account columns, with the typed values bound as parameters.
 */
#include "Accounts.h"

#include "DatabaseSession.h"
#include "StatementText.h"
#include "TableColumns.h"

namespace {

// The whole account rows that meet the conditions.
QString accountSelect(const QString &conditions)
{
    return QStringLiteral("SELECT * FROM TX_Admin where ") + conditions;
}

} // namespace

AccountCheck FindAccount(DatabaseConnection &conn, const QString &account, const QString &password)
{
    DatabaseSession session(conn);
    if (!session.IsOpen())
        return AccountCheck::Unreachable;
    const QString condition =
        EqualityCondition({AccountColumn(AccountField::Account), AccountColumn(AccountField::Password)});
    // Only a found row means success, and a missing row means a wrong account or password. A
    // failed query counts as unreachable, just like a session that did not open.
    switch (session.FindRow(SqlStatement(accountSelect(condition), {account, password}))) {
    case Presence::Found: return AccountCheck::Found;
    case Presence::Missing: return AccountCheck::Wrong;
    case Presence::Failed: break;
    }
    return AccountCheck::Unreachable;
}

QString UserName(DatabaseConnection &conn, const QString &account)
{
    QStringList names;
    const SqlStatement sql(accountSelect(EqualityCondition({AccountColumn(AccountField::Account)})), {account});
    QueryColumn(conn, sql, AccountColumn(AccountField::Name), &names);
    // value(0) yields an empty name when the query finds no row or fails. With several rows the
    // first is taken.
    return names.value(0);
}
