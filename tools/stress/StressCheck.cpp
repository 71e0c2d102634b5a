/*
 * Checks one stress run against the writers' logs. It reads the stored rows whose number starts
 * with "W<run>." and groups them by save id, then looks up each logged save among the groups.
 * Finally it checks each group for its full row count and for a log entry. Counts are only added
 * to the caller's StressFigures.
 */
#include "StressCheck.h"

#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "StressRows.h"

#include <QHash>
#include <QSet>

namespace {

using SavesById = QHash<QString, QList<WaybillRow>>;

// Only the first ten problems are kept as text; the counters still count every case.
constexpr int MaxProblems = 10;

bool readStoredSaves(const QString &run, SavesById *saves)
{
    // The columns run from the first up to and including SavedAt, so each stored row is the sent
    // row followed by its save time.
    const QStringList columns = OrderColumns().mid(0, OrderField::SavedAt + 1);
    const SqlStatement sql(QStringLiteral("SELECT %1 FROM TX_Order WHERE %2 LIKE ? ORDER BY ID")
                               .arg(columns.join(QLatin1Char(',')), OrderColumn(OrderField::Number)),
                           {QStringLiteral("W%1.%").arg(run)});
    DatabaseConnection conn;
    QList<QStringList> rows;
    if (!QueryRows(conn, sql, columns, &rows))
        return false;
    for (const QStringList &row : std::as_const(rows))
        (*saves)[SaveIdOfNumber(row.at(OrderField::Number))] << row;
    return true;
}

void note(StressFigures *figures, const QString &problem)
{
    if (figures->problems.size() < MaxProblems)
        figures->problems << problem;
}

bool matches(const LoggedSave &save, const QList<WaybillRow> &stored)
{
    // An id absent from the database gives an empty list here, so it fails unless the log also
    // holds no rows.
    if (stored.size() != save.rows.size())
        return false;
    for (int i = 0; i < stored.size(); ++i) {
        if (stored.at(i) != save.rows.at(i) + QStringList{save.savedAt})
            return false;
    }
    return true;
}

} // namespace

bool CheckStressSaves(const QString &run, const QList<LoggedSave> &logged, StressFigures *figures)
{
    SavesById stored;
    if (!readStoredSaves(run, &stored))
        return false;
    for (const LoggedSave &save : logged) {
        if (save.failed) {
            ++figures->loggedFailed;
            note(figures, QStringLiteral("save %1 reported a failure").arg(save.id));
            continue;
        }
        ++figures->loggedStored;
        if (matches(save, stored.value(save.id))) {
            ++figures->found;
        } else {
            ++figures->lost;
            note(figures, QStringLiteral("save %1 is missing or differs from what was sent").arg(save.id));
        }
    }
    QSet<QString> loggedIds;
    for (const LoggedSave &save : logged)
        loggedIds.insert(save.id);
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        // The expected count comes from the "/<rows>" end of the first row's number; a number of
        // another form gives -1 and so counts as partial.
        const int expected = RowCountOfNumber(it.value().constFirst().at(OrderField::Number));
        if (it.value().size() != expected) {
            ++figures->partial;
            note(figures, QStringLiteral("save %1 holds %2 of %3 rows").arg(it.key()).arg(it.value().size()).arg(expected));
        } else if (!loggedIds.contains(it.key())) {
            ++figures->unlogged;
        }
    }
    return true;
}
