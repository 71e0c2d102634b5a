#include "Company.h"

#include "DatabaseSession.h"

QString CompanyName(DatabaseConnection &conn)
{
    CompanyEntry company;
    LoadCompany(conn, &company);
    return company.name;
}

Presence LoadCompany(DatabaseConnection &conn, CompanyEntry *company)
{
    QList<QStringList> rows;
    if (!QueryRows(conn, QStringLiteral("SELECT * FROM TX_Corp"),
                   {QStringLiteral("GSMC"), QStringLiteral("GSDH"), QStringLiteral("GSDZ")}, &rows))
        return Presence::Failed;
    if (rows.isEmpty())
        return Presence::Missing;
    const QStringList &first = rows.constFirst();
    *company = {first.at(0), first.at(1), first.at(2)};
    return Presence::Found;
}

bool SaveCompany(DatabaseConnection &conn, const CompanyEntry &company)
{
    DatabaseSession session(conn);
    if (!session.BeginTransaction())
        return false;
    int changed = 0;
    if (!session.Execute(SqlStatement(QStringLiteral("UPDATE TX_Corp SET GSMC=?,GSDH=?,GSDZ=?"),
                                      {company.name, company.phone, company.address}),
                         &changed))
        return false;
    if (changed == 0
        && !session.Execute(SqlStatement(QStringLiteral("INSERT INTO TX_Corp(GSMC,GSDH,GSDZ) VALUES(?,?,?)"),
                                         {company.name, company.phone, company.address})))
        return false;
    return session.CommitTransaction();
}
