#include "StressDriver.h"

#include "AdoConn.h"
#include "DatabaseSession.h"
#include "SqlText.h"
#include "StressLog.h"
#include "StressRows.h"
#include "WaybillStore.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>

int RunWriter(const QString &run, int worker, int saves, const QString &logPath)
{
    StressLog log(logPath);
    if (!log.IsOpen())
        return saves;
    QRandomGenerator random(quint32(qHash(run)) + quint32(worker) * 7919u);
    AdoConn conn;
    int failed = 0;
    for (int i = 1; i <= saves; ++i) {
        const QString id = QStringLiteral("W%1.%2-%3").arg(run).arg(worker).arg(i);
        const QList<WaybillRow> rows = MakeSaveRows(id, random);
        const QString savedAt = WaybillTimestamp(QDateTime::currentDateTime());
        const bool stored = StoreWaybills(conn, rows, savedAt);
        if (!stored)
            ++failed;
        log.Append({id, savedAt, rows, !stored});
    }
    return failed;
}

int RunReader(int seconds)
{
    const QString from = DayStart(QDate::currentDate().addDays(-31));
    const QString to = DayEnd(QDate::currentDate());
    const QString destination = QStringLiteral("张三");
    const QStringList queries{
        SqlFormat("select SHR,GGMC,BH,JS,YF,FKFS,DS,DF,BZ from TX_Order where FW='%s' and WDATE between '%s' and '%s'",
                  {destination, from, to}),
        SqlFormat("select ID,SHR,GGMC,BH,JS,YF,FKFS,DS,DF,BZ from TX_Order where FW='%s' and WDATE between '%s' and "
                  "'%s'",
                  {destination, from, to}),
        SqlFormat("select ID,SHR,SHRDH,GGMC,BH,JS,YF,YF1,FKFS,DS,DS1,DF,DF1,BZ,ONOFF from TX_Order where FW='%s' and "
                  "ONOFF='%s' and WDATE between '%s' and '%s'",
                  {destination, QStringLiteral("未取货"), from, to}),
    };
    AdoConn conn;
    int failed = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < seconds * 1000LL) {
        for (const QString &sql : queries) {
            QList<QStringList> rows;
            if (!QueryRows(conn, sql, {QStringLiteral("BH")}, &rows))
                ++failed;
        }
    }
    return failed;
}

bool DatabaseIsIntact(QString *verdict)
{
    AdoConn conn;
    QStringList answers;
    if (!QueryColumn(conn, QStringLiteral("PRAGMA integrity_check"), QStringLiteral("integrity_check"), &answers)) {
        *verdict = QStringLiteral("the check could not run");
        return false;
    }
    *verdict = answers.join(QLatin1Char('\n'));
    return answers == QStringList{QStringLiteral("ok")};
}
