#include "AccountStore.h"

#include "DatabaseSession.h"

const ColumnTable &AccountColumns()
{
    constexpr Qt::Alignment centre = Qt::AlignHCenter;
    static const ColumnTable columns{
        {QStringLiteral("ID"), QStringLiteral("ID"), 50, centre, ColumnKind::Count},
        {QStringLiteral("YHZH"), QStringLiteral("帐号"), 80, centre, ColumnKind::Text},
        {QStringLiteral("YHMM"), QStringLiteral("密码"), 0, centre, ColumnKind::Text},
        {QStringLiteral("YHMC"), QStringLiteral("姓名"), 100, centre, ColumnKind::Text},
    };
    return columns;
}

bool LoadAccounts(DatabaseConnection &conn, ResultTable *rows)
{
    *rows = ResultTable(AccountColumns());
    const QString sql = QStringLiteral("SELECT %1 FROM TX_Admin").arg(SelectList(AccountColumns()));
    return DatabaseSession(conn).QueryTable(sql, rows, QStringLiteral("ID"));
}

Insertion AddAccount(DatabaseConnection &conn, const AccountEntry &entry)
{
    DatabaseSession session(conn);
    return session.InsertUnlessFound(SqlStatement(QStringLiteral("SELECT * FROM TX_Admin where YHZH=?"), {entry.account}),
                                     SqlStatement(QStringLiteral("INSERT INTO TX_Admin(YHZH,YHMM,YHMC) VALUES(?,?,?)"),
                                                  {entry.account, entry.password, entry.name}));
}

RowChange ChangeAccount(DatabaseConnection &conn, int id, const AccountEntry &entry)
{
    DatabaseSession session(conn);
    return session.Change(SqlStatement(QStringLiteral("UPDATE TX_Admin SET YHZH=?,YHMM=?,YHMC=? WHERE ID = ?"),
                                       {entry.account, entry.password, entry.name, id}));
}

SqlStatements AccountDeletion(const QString &account)
{
    // Touching every account first holds them all until the end of the
    // transaction, so two workstations deleting different accounts at once
    // cannot each count on the other's account remaining.
    return {QStringLiteral("UPDATE TX_Admin SET YHZH=YHZH"),
            SqlStatement(QStringLiteral("delete FROM TX_Admin WHERE YHZH=?"), {account})};
}

AccountRemoval DeleteAccount(DatabaseConnection &conn, const QString &account)
{
    DatabaseSession session(conn);
    if (!session.BeginTransaction())
        return AccountRemoval::Failed;
    int deleted = 0;
    for (const SqlStatement &statement : AccountDeletion(account)) {
        if (!session.Execute(statement, &deleted))
            return AccountRemoval::Failed;
    }
    if (deleted == 0) {
        session.RollbackTransaction();
        return AccountRemoval::NoSuchAccount;
    }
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
