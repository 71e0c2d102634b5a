/*
 * Sorts a driver's error into a DatabaseFailure by its native code and text, builds the message
 * the user sees for it, and recognises a refusal by a unique index. ClassifyDatabaseFailure tries
 * lock timeout, disk full, read-only, busy and then unreachable, in that order, and the first
 * match wins; anything else is Other. DatabaseFailureMessage puts the kind's headline above the
 * database's own text, and both ReportDatabaseError overloads show that message with no parent
 * window. IsDuplicateKeyError decides by the code alone, except for SQLite's general constraint
 * code, where it also reads the text.
 */
#include "DatabaseError.h"

#include "MessageSeam.h"
#include "MessageTitles.h"

#include <QSqlError>
#include <QStringList>

namespace {

// True as soon as any phrase occurs in the text, ignoring case; an empty list gives false.
bool mentions(const QString &text, const QStringList &phrases)
{
    for (const QString &phrase : phrases) {
        if (text.contains(phrase, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The code may be one SQLSTATE or several joined, depending on the driver.
bool hasCode(const QString &code, const QStringList &codes)
{
    // A joined code such as "08001;08S01" matches "08S01" through the split; an empty code matches
    // none of the listed codes.
    for (const QString &wanted : codes) {
        if (code == wanted || code.split(QLatin1Char(';')).contains(wanted))
            return true;
    }
    return false;
}

// Kept apart so that a refused login is never taken for a server that cannot be reached.
bool isRefusedLogin(const QString &text)
{
    return mentions(text, {QStringLiteral("password authentication failed"), QStringLiteral("Login failed"),
                           QStringLiteral("authentication failed")});
}

bool isUnreachable(const QString &code, const QString &text)
{
    // libpq and the system's error texts, in English and as a Chinese
    // desktop shows them; FreeTDS and Microsoft's driver for SQL Server.
    static const QStringList phrases{
        QStringLiteral("could not connect"), QStringLiteral("Is the server running"),
        QStringLiteral("Connection refused"), QStringLiteral("timeout expired"),
        QStringLiteral("could not translate host name"), QStringLiteral("No route to host"),
        QStringLiteral("Network is unreachable"), QStringLiteral("Connection timed out"),
        QStringLiteral("server closed the connection unexpectedly"), QStringLiteral("no connection to the server"),
        QStringLiteral("服务器是否在该主机上运行"), QStringLiteral("服务器是否在本地运行"),
        QStringLiteral("拒绝连接"), QStringLiteral("超时满"), QStringLiteral("无法解释主机名"),
        QStringLiteral("没有到主机的路由"), QStringLiteral("网络不可达"), QStringLiteral("连接超时"),
        QStringLiteral("服务器意外地关闭了联接"), QStringLiteral("没有到服务器的联接"),
        QStringLiteral("Adaptive Server is unavailable"), QStringLiteral("Adaptive Server connection timed out"),
        QStringLiteral("actively refused"), QStringLiteral("Could not open a connection to SQL Server"),
    };
    // Checked before the codes, so a text naming a failed login stays out of Unreachable even when
    // its code is one of the connection codes below.
    if (isRefusedLogin(text))
        return false;
    // ODBC: client unable to connect, link failure, timeout expired;
    // FreeTDS's own numbers for the same.
    return hasCode(code, {QStringLiteral("08001"), QStringLiteral("08S01"), QStringLiteral("HYT00"),
                          QStringLiteral("08006"), QStringLiteral("20009"), QStringLiteral("20003")})
        || mentions(text, phrases);
}

QString headline(DatabaseFailure failure)
{
    // Other has no headline of its own: it breaks out to a short lead-in, and the database's text
    // follows it on the next line.
    switch (failure) {
    case DatabaseFailure::Unreachable:
        return QStringLiteral("与数据库服务器的连接中断，本次操作没有完成，数据没有保存。\n"
                              "请检查数据库服务器是否已启动、网络是否正常。");
    case DatabaseFailure::LockTimeout:
        return QStringLiteral("另一台电脑正在使用这些记录，本次操作没有完成，数据没有保存。\n请稍后再试。");
    case DatabaseFailure::DiskFull: return QStringLiteral("磁盘已满，数据没有保存。");
    case DatabaseFailure::ReadOnly: return QStringLiteral("数据库文件是只读的，数据没有保存。");
    case DatabaseFailure::Busy: return QStringLiteral("数据库正被其他程序占用，数据没有保存，请稍后再试。");
    case DatabaseFailure::Other: break;
    }
    return QStringLiteral("数据库操作失败：");
}

} // namespace

// The order decides overlapping cases: SQL Server's code 1222 with "Lock request time out" becomes
// LockTimeout here, before the timeout phrases of isUnreachable are ever looked at.
DatabaseFailure ClassifyDatabaseFailure(const QString &code, const QString &text)
{
    // PostgreSQL lock_not_available; SQL Server's lock request time out.
    if (hasCode(code, {QStringLiteral("55P03"), QStringLiteral("1222")})
        || mentions(text, {QStringLiteral("lock timeout"), QStringLiteral("Lock request time out")}))
        return DatabaseFailure::LockTimeout;
    // SQLite's texts; PostgreSQL's disk_full.
    if (hasCode(code, {QStringLiteral("53100")}) || mentions(text, {QStringLiteral("database or disk is full")}))
        return DatabaseFailure::DiskFull;
    // SQLite's texts for a file it may not write to.
    if (mentions(text, {QStringLiteral("readonly database"), QStringLiteral("read-only database")}))
        return DatabaseFailure::ReadOnly;
    if (mentions(text, {QStringLiteral("database is locked"), QStringLiteral("database table is locked")}))
        return DatabaseFailure::Busy;
    // Tried last, so a cause the text names more precisely wins over a lost connection.
    if (isUnreachable(code, text))
        return DatabaseFailure::Unreachable;
    return DatabaseFailure::Other;
}

// Uses the driver's native code, so the SQLSTATEs and driver numbers above can match.
DatabaseFailure ClassifyDatabaseFailure(const QSqlError &error)
{
    return ClassifyDatabaseFailure(error.nativeErrorCode(), error.text());
}

QString DatabaseFailureMessage(DatabaseFailure failure, const QString &databaseText)
{
    // Only the kinds with a headline of their own get a blank line between it and the database's
    // text.
    const QString separator = failure == DatabaseFailure::Other ? QStringLiteral("\n") : QStringLiteral("\n\n");
    return headline(failure) + separator + databaseText;
}

void ReportDatabaseError(const QSqlError &error)
{
    // Shown with no parent window.
    ShowMessage(nullptr, DatabaseFailureMessage(ClassifyDatabaseFailure(error), error.text()), MessageTitle::Error(),
                MessageIcon::Error);
}

void ReportDatabaseError(const QString &databaseText)
{
    // With only the text known, the code is empty and no code check can match, so the kind rests
    // on the words alone.
    ShowMessage(nullptr, DatabaseFailureMessage(ClassifyDatabaseFailure(QString(), databaseText), databaseText),
                MessageTitle::Error(), MessageIcon::Error);
}

bool IsDuplicateKeyError(const QSqlError &error)
{
    // Each driver sets its own native code, so each store's number is checked as text.
    const QString code = error.nativeErrorCode();
    // PostgreSQL's SQLSTATE unique_violation; SQLite's constraint code, with
    // its extended code where the driver gives it; SQL Server's two unique
    // key errors; the Access driver's duplicate value.
    if (code == QLatin1String("23505") || code == QLatin1String("2067") || code == QLatin1String("1555"))
        return true;
    // SQLite's code 19 covers every kind of constraint, such as NOT NULL or FOREIGN KEY, so only a
    // text naming UNIQUE counts as a duplicate.
    if (code == QLatin1String("19"))
        return error.databaseText().contains(QLatin1String("UNIQUE"));
    // 2627 and 2601 are SQL Server's; -1605 is the Access driver's.
    return code == QLatin1String("2627") || code == QLatin1String("2601") || code == QLatin1String("-1605");
}
