#include "AccountStore.h"

#include "DatabaseSession.h"
#include "SqlText.h"

bool LoadAccounts(AdoConn &conn, QList<QStringList> *rows)
{
    return QueryRows(conn, QStringLiteral("SELECT * FROM TX_Admin"),
                     {QStringLiteral("ID"), QStringLiteral("YHZH"), QStringLiteral("YHMM"), QStringLiteral("YHMC")},
                     rows);
}

Insertion AddAccount(AdoConn &conn, const AccountEntry &entry)
{
    DatabaseSession session(conn);
    return session.InsertUnlessFound(SqlFormat("SELECT * FROM TX_Admin where YHZH='%s'", {entry.account}),
                                     SqlFormat("INSERT INTO TX_Admin(YHZH,YHMM,YHMC) VALUES('%s','%s','%s')",
                                               {entry.account, entry.password, entry.name}));
}

RowChange ChangeAccount(AdoConn &conn, int id, const AccountEntry &entry)
{
    DatabaseSession session(conn);
    return session.Change(SqlFormat("UPDATE TX_Admin SET YHZH='%s',YHMM='%s',YHMC='%s' WHERE ID = %d",
                                    {entry.account, entry.password, entry.name, id}));
}

QStringList AccountDeletion(const QString &account)
{
    // Touching every account first holds them all until the end of the
    // transaction, so two workstations deleting different accounts at once
    // cannot each count on the other's account remaining.
    return {QStringLiteral("UPDATE TX_Admin SET YHZH=YHZH"),
            SqlFormat("delete FROM TX_Admin WHERE YHZH='%s'", {account})};
}

AccountRemoval DeleteAccount(AdoConn &conn, const QString &account)
{
    DatabaseSession session(conn);
    if (!session.BeginTransaction())
        return AccountRemoval::Failed;
    int deleted = 0;
    for (const QString &statement : AccountDeletion(account)) {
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
