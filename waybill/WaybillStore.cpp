#include "WaybillStore.h"

#include "DatabaseSession.h"
#include "StatementText.h"
#include "WaybillNumber.h"

namespace {

Presence findNumber(DatabaseSession &session, const QString &number)
{
    const QString column = OrderColumn(OrderField::Number);
    return session.FindRow(
        SqlStatement(QStringLiteral("SELECT %1 FROM TX_Order WHERE %2").arg(column, EqualityCondition({column})), {number}));
}

QStringList numbersOf(const QList<WaybillRow> &rows)
{
    QStringList numbers;
    for (const WaybillRow &row : rows)
        numbers << row.value(OrderField::Number);
    numbers.removeDuplicates();
    return numbers;
}

// The first number after taken that no stored waybill has.
Presence nextFreeNumber(DatabaseSession &session, QString *number)
{
    for (;;) {
        *number = NumberAfterTaken(*number);
        if (number->isEmpty())
            return Presence::Found;
        const Presence presence = findNumber(session, *number);
        if (presence != Presence::Found)
            return presence;
    }
}

// Checks the rows' numbers; the automatic one, when taken, becomes a free one.
WaybillSave checkNumbers(DatabaseSession &session, const QList<WaybillRow> &rows, const QString &automaticNumber)
{
    QString automatic = automaticNumber;
    for (const QString &number : numbersOf(rows)) {
        switch (findNumber(session, number)) {
        case Presence::Failed: return {SaveOutcome::Failed, {}};
        case Presence::Missing: continue;
        case Presence::Found: break;
        }
        if (number != automaticNumber)
            return {SaveOutcome::NumberTaken, number};
        switch (nextFreeNumber(session, &automatic)) {
        case Presence::Failed: return {SaveOutcome::Failed, {}};
        case Presence::Found: return {SaveOutcome::NumberTaken, number};
        case Presence::Missing: break;
        }
    }
    return {SaveOutcome::Stored, automatic};
}

void renumber(QList<WaybillRow> *rows, const QString &from, const QString &to)
{
    for (WaybillRow &row : *rows) {
        if (row.value(OrderField::Number) == from)
            row[OrderField::Number] = to;
    }
}

} // namespace

WaybillSave StoreWaybills(DatabaseConnection &conn, QList<WaybillRow> *rows, const QString &savedAt,
                          const QString &automaticNumber)
{
    DatabaseSession session(conn);
    if (!session.BeginTransaction())
        return {};
    const QString lock = NumberingLockStatement(session.Dialect());
    if (!lock.isEmpty() && !session.Execute(lock))
        return {};
    const WaybillSave save = checkNumbers(session, *rows, automaticNumber);
    if (save.outcome != SaveOutcome::Stored)
        return save;
    QList<WaybillRow> stored = *rows;
    renumber(&stored, automaticNumber, save.number);
    SqlStatements inserts;
    for (const WaybillRow &row : std::as_const(stored))
        inserts << OrderInsertSql(row, savedAt);
    if (!session.ExecuteAll(inserts, Transaction::EachAlone) || !session.CommitTransaction())
        return {};
    *rows = stored;
    return save;
}

QString NumberingLockStatement(SqlDialect dialect)
{
    switch (dialect) {
    // Conflicts with itself and with writers, not with readers.
    case SqlDialect::PostgreSQL: return QStringLiteral("LOCK TABLE TX_Order IN SHARE ROW EXCLUSIVE MODE");
    // A write that changes nothing takes the database's write lock, waiting
    // out the busy timeout, before the numbers are read.
    case SqlDialect::SQLite: return QStringLiteral("UPDATE TX_Order SET %1=%1 WHERE 0").arg(OrderColumn(OrderField::Number));
    // An update lock on the whole table, held to the end of the transaction.
    case SqlDialect::SqlServer:
        return QStringLiteral("SELECT TOP 1 %1 FROM TX_Order WITH (UPDLOCK, HOLDLOCK, TABLOCK)")
            .arg(OrderColumn(OrderField::Number));
    // A file shared by a few windows: nothing to hold it with.
    case SqlDialect::Access: return {};
    }
    return {};
}
