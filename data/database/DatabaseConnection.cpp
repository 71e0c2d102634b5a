/*
 * Opens one named Qt SQL connection to the store the configuration file names: Access or SQL
 * Server through ODBC, SQLite, or PostgreSQL. It also wraps that connection's transactions.
 * ConnectDatabase reads the settings and hands them to one Connect method by data type. Each
 * Connect method goes through open, which reuses the connection entry while the driver stays the
 * same. Connect errors are kept so ConnectDatabase can word its message. Failures while the
 * connection is open go through ReportFailure, which shows the user only the first of them per
 * opening.
 */
#include "DatabaseConnection.h"

#include "ConfigFile.h"
#include "ConnectionTexts.h"
#include "DatabaseError.h"
#include "MessageSeam.h"
#include "MessageTitles.h"
#include "PasswordScrambler.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlQuery>

namespace {

QString nextConnectionName()
{
    // The counter is atomic, so connections made on different threads still get distinct names.
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("tovix-%1").arg(++counter);
}

bool isServerType(const QString &dataType)
{
    return dataType == QLatin1String(ConfigFile::TypePostgreSQL) || dataType == QLatin1String(ConfigFile::TypeSqlServer);
}

QString sqlServerDriver()
{
#ifdef Q_OS_WIN
    return QStringLiteral("SQL Server");
#else
    return QStringLiteral("FreeTDS");
#endif
}

// Seconds to wait for a server login, and milliseconds to wait for a busy SQLite file or a locked
// row.
constexpr int LoginTimeoutSeconds = 5;
constexpr int BusyTimeoutMilliseconds = 5000;
constexpr int LockTimeoutMilliseconds = 5000;

} // namespace

DatabaseConnection::DatabaseConnection()
    : m_Name(nextConnectionName())
{
}

DatabaseConnection::~DatabaseConnection()
{
    // The connection is closed first, then its named entry is dropped so the name does not stay
    // registered.
    Close();
    removeDatabase();
}

bool DatabaseConnection::ConnectDatabase()
{
    // Settings are read anew at each call, so changes to the configuration file apply from the
    // next connect.
    readSettings();
    if (connectConfigured())
        return true;
    // Settings that cannot work are the developer's to mend; a server that
    // is down or out of reach is the depot's to check.
    const QSqlError error = ConnectError();
    // Only a server type can count as unreachable. Access and SQLite failures, and every other
    // kind of server failure, are shown as a configuration fault.
    const bool unreachable = isServerType(m_DataType) && ClassifyDatabaseFailure(error) == DatabaseFailure::Unreachable;
    ShowMessage(nullptr,
                unreachable ? UnreachableServerMessage(serverAddress(), error.text())
                            : ConfigurationFailureMessage(m_DataType),
                MessageTitle::Notice(), MessageIcon::Error);
    return false;
}

QString DatabaseConnection::serverAddress() const
{
    // A blank host reads as localhost, and only PostgreSQL shows a port, 5432 when none is set:
    // empty settings give "localhost:5432".
    const QString host = m_ServerIp.trimmed().isEmpty() ? QStringLiteral("localhost") : m_ServerIp.trimmed();
    if (m_DataType != QLatin1String(ConfigFile::TypePostgreSQL))
        return host;
    const QString port = m_Port.trimmed().isEmpty() ? QStringLiteral("5432") : m_Port.trimmed();
    return host + QLatin1Char(':') + port;
}

void DatabaseConnection::readSettings()
{
    using namespace ConfigFile;
    m_DataType = Read(TypeSection, TypeKey);
    m_AccessPath = Read(AccessSection, PathKey);
    // PostgreSQL keeps its server settings in a section of its own, under the
    // same keys as SQL Server.
    const char *serverSection = m_DataType == QLatin1String(TypePostgreSQL) ? PostgreSQLSection : SqlServerSection;
    m_ServerIp = Read(serverSection, ServerKey);
    m_DataBase = Read(serverSection, DatabaseKey);
    m_UserName = Read(serverSection, UserKey);
    // The stored password is scrambled; it is unscrambled here with PasswordScrambleKey.
    m_PassWord = UnscramblePassword(Read(serverSection, PasswordKey), PasswordScrambleKey);
    m_SQLitePath = Read(SQLiteSection, PathKey);
    // The port is read from the PostgreSQL section whatever the type; only ConnectPostgreSQL uses
    // it.
    m_Port = Read(PostgreSQLSection, PortKey);
}

bool DatabaseConnection::connectConfigured()
{
    using namespace ConfigFile;
    if (m_DataType == QLatin1String(TypeAccess))
        return ConnectAccess(m_AccessPath, QString::fromLatin1(AccessDatabasePassword));
    if (m_DataType == QLatin1String(TypeSqlServer))
        return ConnectSQLServer(m_ServerIp, m_DataBase, m_UserName, m_PassWord);
    if (m_DataType == QLatin1String(TypeSQLite))
        return ConnectSQLite(SQLiteFilePath(m_SQLitePath));
    if (m_DataType == QLatin1String(TypePostgreSQL))
        return ConnectPostgreSQL(m_ServerIp, m_Port, m_DataBase, m_UserName, m_PassWord);
    // An unknown or empty type opens nothing, and ConnectDatabase then shows the general
    // configuration message.
    return false;
}

QSqlDatabase DatabaseConnection::Database() const
{
    // Passing false fetches the entry without trying to open it.
    return QSqlDatabase::database(m_Name, false);
}

bool DatabaseConnection::open(const QString &driver, const std::function<void(QSqlDatabase &)> &configure)
{
    // Closing and clearing the state make every attempt start fresh. Resetting m_FailureReported
    // lets the new opening report its own first failure.
    Close();
    m_ErrorText.clear();
    m_ConnectError = QSqlError();
    m_FailureReported = false;
    // A missing driver only sets the text and leaves m_ConnectError empty.
    if (!QSqlDatabase::isDriverAvailable(driver)) {
        m_ErrorText = QStringLiteral("database driver %1 is not available").arg(driver);
        return false;
    }
    // The same store is reached at every action: keep its connection entry
    // and only set it up anew.
    if (Database().driverName() != driver) {
        removeDatabase();
        QSqlDatabase::addDatabase(driver, m_Name);
    }
    QSqlDatabase db = Database();
    configure(db);
    if (!db.open()) {
        // The error is kept so ConnectDatabase can tell an unreachable server from wrong settings.
        m_ConnectError = db.lastError();
        m_ErrorText = m_ConnectError.text();
        return false;
    }
    return true;
}

void DatabaseConnection::ReportFailure(const QSqlError &error)
{
    // The latest text is always kept, but only the first failure per opening reaches the user.
    m_ErrorText = error.text();
    if (m_FailureReported)
        return;
    m_FailureReported = true;
    ReportDatabaseError(error);
}

void DatabaseConnection::removeDatabase()
{
    if (QSqlDatabase::contains(m_Name))
        QSqlDatabase::removeDatabase(m_Name);
}

bool DatabaseConnection::ConnectAccess(const QString &filePath, const QString &password)
{
    m_Dialect = SqlDialect::Access;
    return open(QStringLiteral("QODBC"), [&](QSqlDatabase &db) {
        // Path and password are braced when needed, so a ; in them cannot end the ODBC value.
        db.setDatabaseName(QStringLiteral("DRIVER={Microsoft Access Driver (*.mdb, *.accdb)};DBQ=%1;PWD=%2;")
                               .arg(OdbcValue(filePath), OdbcValue(password)));
    });
}

bool DatabaseConnection::ConnectSQLServer(const QString &server, const QString &database, const QString &user,
                                          const QString &password)
{
    m_Dialect = SqlDialect::SqlServer;
    const bool opened = open(QStringLiteral("QODBC"), [&](QSqlDatabase &db) {
        db.setDatabaseName(QStringLiteral("DRIVER={%1};SERVER=%2;DATABASE=%3;UID=%4;PWD=%5;")
                               .arg(sqlServerDriver(), OdbcValue(server), OdbcValue(database),
                                    OdbcValue(user), OdbcValue(password)));
        // The login gives up after LoginTimeoutSeconds rather than waiting as long as the driver
        // would.
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=%1").arg(LoginTimeoutSeconds));
    });
    if (opened) {
        // A row another workstation holds is waited for a few seconds, not
        // without limit.
        QSqlQuery limit(Database());
        limit.exec(QStringLiteral("SET LOCK_TIMEOUT %1").arg(LockTimeoutMilliseconds));
    }
    return opened;
}

bool DatabaseConnection::ConnectSQLite(const QString &filePath)
{
    m_Dialect = SqlDialect::SQLite;
    // A NUL cannot be part of a file name; the settings file may hold one.
    const QFileInfo file(filePath.contains(QChar(0)) ? QString() : filePath);
    // A missing path or a directory fails here with a text, before any driver is asked; Close
    // drops any earlier connection.
    if (file.filePath().isEmpty() || !file.isFile()) {
        Close();
        m_ErrorText = QStringLiteral("%1: no such database file").arg(filePath);
        return false;
    }
    const bool opened = open(QStringLiteral("QSQLITE"), [&](QSqlDatabase &db) {
        // The absolute path is given, so later changes of the current directory do not matter.
        db.setDatabaseName(file.absoluteFilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMilliseconds));
    });
    if (opened) {
        // Readers and a writer in other windows or programs do not block each other.
        QSqlQuery pragma(Database());
        pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    }
    return opened;
}

bool DatabaseConnection::ConnectPostgreSQL(const QString &host, const QString &port, const QString &database,
                                           const QString &user, const QString &password)
{
    m_Dialect = SqlDialect::PostgreSQL;
    return open(QStringLiteral("QPSQL"), [&](QSqlDatabase &db) {
        db.setHostName(host);
        if (!port.trimmed().isEmpty())
            db.setPort(port.trimmed().toInt());
        db.setDatabaseName(database);
        db.setUserName(user);
        db.setPassword(password);
        // A backslash in a literal stays a backslash, whatever the server's
        // own setting (the driver sends bound values as literals).
        // A row another workstation holds is waited for a few seconds, not
        // without limit.
        db.setConnectOptions(
            QStringLiteral("connect_timeout=%1;options='-c standard_conforming_strings=on -c lock_timeout=%2ms'")
                .arg(LoginTimeoutSeconds)
                .arg(LockTimeoutMilliseconds));
    });
}

bool DatabaseConnection::IsOpen() const
{
    // contains is checked first, so an entry that was removed or never added reads as closed.
    return QSqlDatabase::contains(m_Name) && Database().isOpen();
}

void DatabaseConnection::Close()
{
    // Closing keeps the entry, so the next open with the same driver reuses it.
    if (QSqlDatabase::contains(m_Name))
        Database().close();
}

bool DatabaseConnection::BeginTrans()
{
    QSqlDatabase db = Database();
    if (db.transaction())
        return true;
    // A refused begin is reported like a failed statement, once per opening.
    ReportFailure(db.lastError());
    return false;
}

bool DatabaseConnection::CommitTrans()
{
    QSqlDatabase db = Database();
    if (db.commit())
        return true;
    ReportFailure(db.lastError());
    // After a failed commit the rest is rolled back, so the connection does not stay inside the
    // transaction.
    db.rollback();
    return false;
}

bool DatabaseConnection::RollbackTrans()
{
    // A failed rollback is not reported; only its result is returned.
    return Database().rollback();
}
