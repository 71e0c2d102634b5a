#include "Accounts.h"

#include "DatabaseSession.h"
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
    switch (session.FindRow(SqlStatement(accountSelect(QStringLiteral("%1=? and %2=?")
                                                           .arg(AccountColumn(AccountField::Account),
                                                                AccountColumn(AccountField::Password))),
                                              {account, password}))) {
    case Presence::Found: return AccountCheck::Found;
    case Presence::Missing: return AccountCheck::Wrong;
    case Presence::Failed: break;
    }
    return AccountCheck::Unreachable;
}

QString UserName(DatabaseConnection &conn, const QString &account)
{
    QStringList names;
    const SqlStatement sql(accountSelect(AccountColumn(AccountField::Account) + QStringLiteral("=?")), {account});
    QueryColumn(conn, sql, AccountColumn(AccountField::Name), &names);
    return names.value(0);
}
