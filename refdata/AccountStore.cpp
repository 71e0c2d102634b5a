/*
 * Reads and writes the TX_Admin login accounts through DatabaseSession. It loads the list, inserts
 * an account unless its name is already stored, updates by ID, and deletes by name. The deletion
 * runs in one transaction, which is rolled back when nothing matched or when no account would be
 * left. SQL text is built from the column names, and values are bound as parameters.
 */
#include "AccountStore.h"

#include "DatabaseSession.h"
#include "StatementText.h"
#include "TableColumns.h"

namespace {

QString accountTable()
{
    return QStringLiteral("TX_Admin");
}

QString accountEquals()
{
    return EqualityCondition({AccountColumn(AccountField::Account)});
}

QVariantList valuesOf(const AccountEntry &entry)
{
    return {entry.account, entry.password, entry.name};
}

} // namespace

const ColumnTable &AccountColumns()
{
    constexpr Qt::Alignment centre = Qt::AlignHCenter;
    // The password column's width of 0 keeps the password in each row's texts, where the dialog
    // reads it, while giving it no room in the list.
    static const ColumnTable columns{
        {QStringLiteral("ID"), QStringLiteral("ID"), 50, centre, ColumnKind::Count},
        {AccountColumn(AccountField::Account), QStringLiteral("帐号"), 80, centre, ColumnKind::Text},
        {AccountColumn(AccountField::Password), QStringLiteral("密码"), 0, centre, ColumnKind::Text},
        {AccountColumn(AccountField::Name), QStringLiteral("姓名"), 100, centre, ColumnKind::Text},
    };
    return columns;
}

bool LoadAccounts(DatabaseConnection &conn, ResultTable *rows)
{
    *rows = ResultTable(AccountColumns());
    const QString sql = QStringLiteral("SELECT %1 FROM TX_Admin").arg(SelectList(AccountColumns()));
    // The "ID" column is named as the one that supplies each row's ID.
    return DatabaseSession(conn).QueryTable(sql, rows, QStringLiteral("ID"));
}

Insertion AddAccount(DatabaseConnection &conn, const AccountEntry &entry)
{
    DatabaseSession session(conn);
    const QStringList columns = ColumnsOf(AccountColumn, AccountField::Count);
    // The lookup by account name decides Duplicate; the insert runs only when that lookup finds
    // nothing.
    return session.InsertUnlessFound(
        SqlStatement(QStringLiteral("SELECT * FROM TX_Admin where ") + accountEquals(), {entry.account}),
        SqlStatement(InsertText(accountTable(), columns), valuesOf(entry)));
}

RowChange ChangeAccount(DatabaseConnection &conn, int id, const AccountEntry &entry)
{
    DatabaseSession session(conn);
    const QStringList columns = ColumnsOf(AccountColumn, AccountField::Count);
    // The ID is bound after the three values, for the WHERE placeholder at the end of the
    // statement.
    return session.Change(SqlStatement(UpdateText(accountTable(), columns) + QStringLiteral(" WHERE ID = ?"),
                                       valuesOf(entry) << id));
}

SqlStatements AccountDeletion(const QString &account)
{
    // Touching every account first holds them all until the end of the
    // transaction, so two workstations deleting different accounts at once
    // cannot each count on the other's account remaining.
    const QString column = AccountColumn(AccountField::Account);
    return {QStringLiteral("UPDATE TX_Admin SET %1=%1").arg(column),
            SqlStatement(QStringLiteral("delete FROM TX_Admin WHERE ") + accountEquals(), {account})};
}

AccountRemoval DeleteAccount(DatabaseConnection &conn, const QString &account)
{
    DatabaseSession session(conn);
    if (!session.BeginTransaction())
        return AccountRemoval::Failed;
    int deleted = 0;
    // deleted is overwritten by each statement, so after the loop it holds the count of the last
    // one, the delete.
    for (const SqlStatement &statement : AccountDeletion(account)) {
        if (!session.Execute(statement, &deleted))
            return AccountRemoval::Failed;
    }
    // A delete that matched no row means no account of that name exists, so the transaction is
    // rolled back.
    if (deleted == 0) {
        session.RollbackTransaction();
        return AccountRemoval::NoSuchAccount;
    }
    // The deletion is committed only if some account is still found inside the transaction. If
    // none is left, it is rolled back and reported as LastAccount.
    switch (session.FindRow(QStringLiteral("SELECT * FROM TX_Admin"))) {
    case Presence::Found:
        return session.CommitTransaction() ? AccountRemoval::Deleted : AccountRemoval::Failed;
    case Presence::Missing:
        session.RollbackTransaction();
        return AccountRemoval::LastAccount;
    case Presence::Failed:
        break;
    }
    return AccountRemoval::Failed;
}
