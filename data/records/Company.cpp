/*
 * Reads and saves the depot's company row in TX_Corp, with its three columns taken once from the
 * column table. SaveCompany updates first and inserts only when no row changed, all inside one
 * transaction.
 */
#include "Company.h"

#include "DatabaseSession.h"
#include "StatementText.h"
#include "TableColumns.h"

namespace {

const QStringList &companyColumns()
{
    // Built on first use and then reused. Its order is CompanyField order, which valuesOf must
    // follow.
    static const QStringList columns = ColumnsOf(CompanyColumn, CompanyField::Count);
    return columns;
}

QVariantList valuesOf(const CompanyEntry &company)
{
    return {company.name, company.phone, company.address};
}

} // namespace

QString CompanyName(DatabaseConnection &conn)
{
    CompanyEntry company;
    // The Presence is ignored: company stays empty unless a row is found.
    LoadCompany(conn, &company);
    return company.name;
}

Presence LoadCompany(DatabaseConnection &conn, CompanyEntry *company)
{
    QList<QStringList> rows;
    if (!QueryRows(conn, QStringLiteral("SELECT * FROM TX_Corp"), companyColumns(), &rows))
        return Presence::Failed;
    if (rows.isEmpty())
        return Presence::Missing;
    const QStringList &first = rows.constFirst();
    *company = {first.at(CompanyField::Name), first.at(CompanyField::Phone), first.at(CompanyField::Address)};
    return Presence::Found;
}

bool SaveCompany(DatabaseConnection &conn, const CompanyEntry &company)
{
    DatabaseSession session(conn);
    if (!session.BeginTransaction())
        return false;
    int changed = 0;
    if (!session.Execute(SqlStatement(UpdateText(QStringLiteral("TX_Corp"), companyColumns()), valuesOf(company)),
                         &changed))
        return false;
    // An empty table changes zero rows, so the row is inserted instead. Any failure returns before
    // the commit.
    if (changed == 0
        && !session.Execute(SqlStatement(InsertText(QStringLiteral("TX_Corp"), companyColumns()), valuesOf(company))))
        return false;
    return session.CommitTransaction();
}
