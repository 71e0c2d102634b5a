/*
 * Queries and changes the TX_Client customers through DatabaseSession. It searches for a substring
 * of the name or the telephone, inserts a customer unless the telephone is already stored, and
 * updates and deletes by ID. Duplicates are judged by telephone alone, so two customers may share
 * a name.
 */
#include "ClientStore.h"

#include "DatabaseSession.h"
#include "SqlLike.h"
#include "StatementText.h"
#include "TableColumns.h"

namespace {

QString clientTable()
{
    return QStringLiteral("TX_Client");
}

QVariantList valuesOf(const ClientEntry &client)
{
    return {client.name, client.phone, client.address};
}

} // namespace

const ColumnTable &ClientColumns()
{
    static const ColumnTable columns{
        {QStringLiteral("ID"), QStringLiteral("编号"), 50, Qt::AlignHCenter, ColumnKind::Count},
        {ClientColumn(ClientField::Name), QStringLiteral("单位/名称"), 100, Qt::AlignLeft, ColumnKind::Text},
        {ClientColumn(ClientField::Phone), QStringLiteral("联系电话"), 100, Qt::AlignLeft, ColumnKind::Text},
        {ClientColumn(ClientField::Address), QStringLiteral("联系地址"), 180, Qt::AlignLeft, ColumnKind::Text},
    };
    return columns;
}

bool SearchClients(DatabaseConnection &conn, ClientSearch search, const QString &text, ResultTable *rows)
{
    *rows = ResultTable(ClientColumns());
    DatabaseSession session(conn);
    // When the session is not open, this returns false, leaving rows as an empty table with the
    // customer columns.
    if (!session.IsOpen())
        return false;
    const QString column = ClientColumn(search == ClientSearch::ByName ? ClientField::Name : ClientField::Phone);
    const SqlDialect dialect = session.Dialect();
    // The condition and the pattern both take the session's dialect, so the pattern fits that
    // database's LIKE syntax. The search text is bound as a parameter rather than pasted into the
    // SQL.
    const SqlStatement sql(QStringLiteral("SELECT %1 FROM TX_Client where ").arg(SelectList(ClientColumns()))
                               + LikeCondition(dialect, column),
                           {ContainsPattern(dialect, text)});
    return session.QueryTable(sql, rows, QStringLiteral("ID"));
}

Insertion AddClient(DatabaseConnection &conn, const ClientEntry &client)
{
    DatabaseSession session(conn);
    const QString phoneEquals = EqualityCondition({ClientColumn(ClientField::Phone)});
    // The lookup by telephone decides Duplicate; the insert runs only when it finds nothing.
    return session.InsertUnlessFound(
        SqlStatement(QStringLiteral("SELECT * FROM TX_Client where ") + phoneEquals, {client.phone}),
        SqlStatement(InsertText(clientTable(), ColumnsOf(ClientColumn, ClientField::Count)), valuesOf(client)));
}

RowChange ChangeClient(DatabaseConnection &conn, int id, const ClientEntry &client)
{
    DatabaseSession session(conn);
    const QStringList columns = ColumnsOf(ClientColumn, ClientField::Count);
    // The ID is bound after the three values, for the placeholder in the trailing WHERE clause.
    return session.Change(SqlStatement(UpdateText(clientTable(), columns) + QStringLiteral(" WHERE ID = ?"),
                                       valuesOf(client) << id));
}

RowChange DeleteClient(DatabaseConnection &conn, int id)
{
    DatabaseSession session(conn);
    // Deletes by ID alone; whether a row went is reported through the returned RowChange.
    return session.Change(SqlStatement(QStringLiteral("delete from TX_Client WHERE ID=?"), {id}));
}
