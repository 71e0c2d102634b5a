/*
 * Reads the company name from the GSMC column of the first TX_Corp row; it is empty when there is
 * no row.
 */
#include "Company.h"

#include "DatabaseSession.h"

QString CompanyName(AdoConn &conn)
{
    QStringList names;
    QueryColumn(conn, QStringLiteral("SELECT * FROM TX_Corp"), QStringLiteral("GSMC"), &names);
    return names.value(0);
}
