/*
 * Holds the jobs of the stress tool's child processes: a writer that stores random saves and logs
 * each answer, and a reader that loops the result queries. It also holds the database integrity
 * check. Each job opens its own DatabaseConnection.
 */
#include "StressDriver.h"

#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "GoodsListQuery.h"
#include "PickupQuery.h"
#include "StoredWaybills.h"
#include "StressLog.h"
#include "StressRows.h"
#include "TimestampText.h"
#include "WaybillStore.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>

int RunWriter(const QString &run, int worker, int saves, const QString &logPath)
{
    StressLog log(logPath);
    // Without a log nothing can be checked, so every save counts as failed.
    if (!log.IsOpen())
        return saves;
    // The seed mixes the run tag with the worker number, so the workers of one run get separate
    // seeds.
    QRandomGenerator random(quint32(qHash(run)) + quint32(worker) * 7919u);
    DatabaseConnection conn;
    int failed = 0;
    for (int i = 1; i <= saves; ++i) {
        // Run "17", worker 2, i 5 gives "W17.2-5".
        const QString id = QStringLiteral("W%1.%2-%3").arg(run).arg(worker).arg(i);
        QList<WaybillRow> rows = MakeSaveRows(id, random);
        const QString savedAt = WaybillTimestamp(QDateTime::currentDateTime());
        // Every row carries a number of its own, given as if by hand.
        const bool stored = StoreWaybills(conn, &rows, savedAt, QString()).outcome == SaveOutcome::Stored;
        if (!stored)
            ++failed;
        // The log line is written only after the store has answered, and holds the rows as they
        // stand after the call.
        log.Append({id, savedAt, rows, !stored});
    }
    return failed;
}

int RunReader(int seconds)
{
    const QDate first = QDate::currentDate().addDays(-31);
    const QDate last = QDate::currentDate();
    const QString destination = QStringLiteral("张三"); // one of the values the writers send
    DatabaseConnection conn;
    int failed = 0;
    QElapsedTimer clock;
    clock.start();
    // Each pass runs all three queries and adds one per failed query; the LL keeps the millisecond
    // limit in 64 bits.
    while (clock.elapsed() < seconds * 1000LL) {
        ResultTable rows;
        failed += QueryGoodsList(conn, destination, first, last, &rows) ? 0 : 1;
        failed += FindStoredWaybills(conn, {destination, first, last}, &rows) ? 0 : 1;
        failed += QueryPickupList(conn, {destination, {}, {}, QStringLiteral("未取货"), first, last}, &rows) ? 0 : 1;
    }
    return failed;
}

bool DatabaseIsIntact(QString *verdict)
{
    DatabaseConnection conn;
    QStringList answers;
    if (!QueryColumn(conn, QStringLiteral("PRAGMA integrity_check"), QStringLiteral("integrity_check"), &answers)) {
        *verdict = QStringLiteral("the check could not run");
        return false;
    }
    *verdict = answers.join(QLatin1Char('\n'));
    // The check answers the single row "ok" when it finds nothing wrong; anything else is a list
    // of problems.
    return answers == QStringList{QStringLiteral("ok")};
}
