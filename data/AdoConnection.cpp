#include "AdoConnection.h"

#include "DatabaseError.h"
#include "SqlText.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QString nextConnectionName()
{
    static QAtomicInteger<quint64> counter;
    return QStringLiteral("tovix-%1").arg(++counter);
}

// A value inside an ODBC connection string, braced when it holds characters
// that would otherwise end or split it.
QString odbcValue(const QString &value)
{
    if (!value.contains(QLatin1Char(';')) && !value.contains(QLatin1Char('{'))
        && !value.contains(QLatin1Char('}')) && value.trimmed() == value)
        return value;
    QString braced = value;
    braced.replace(QLatin1Char('}'), QLatin1String("}}"));
    return QLatin1Char('{') + braced + QLatin1Char('}');
}

QString sqlServerDriver()
{
#ifdef Q_OS_WIN
    return QStringLiteral("SQL Server");
#else
    return QStringLiteral("FreeTDS");
#endif
}

constexpr int LoginTimeoutSeconds = 5;
constexpr int BusyTimeoutMilliseconds = 5000;
constexpr int LockTimeoutMilliseconds = 5000;

} // namespace

CAdoConnection::CAdoConnection()
    : m_Name(nextConnectionName())
{
}

CAdoConnection::~CAdoConnection()
{
    Close();
    removeDatabase();
}

QSqlDatabase CAdoConnection::Database() const
{
    return QSqlDatabase::database(m_Name, false);
}

bool CAdoConnection::open(const QString &driver, const std::function<void(QSqlDatabase &)> &configure)
{
    Close();
    m_ErrorText.clear();
    m_ConnectError = QSqlError();
    m_FailureReported = false;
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
        m_ConnectError = db.lastError();
        m_ErrorText = m_ConnectError.text();
        return false;
    }
    return true;
}

void CAdoConnection::ReportFailure(const QSqlError &error)
{
    m_ErrorText = error.text();
    if (m_FailureReported)
        return;
    m_FailureReported = true;
    ReportDatabaseError(error);
}

void CAdoConnection::removeDatabase()
{
    if (QSqlDatabase::contains(m_Name))
        QSqlDatabase::removeDatabase(m_Name);
}

QString CAdoConnection::StatementText(const QString &sql) const
{
    return m_Dialect == SqlDialect::SqlServer ? WithNationalLiterals(sql) : sql;
}

bool CAdoConnection::ConnectAccess(const QString &filePath, const QString &password, long)
{
    m_Dialect = SqlDialect::Access;
    return open(QStringLiteral("QODBC"), [&](QSqlDatabase &db) {
        db.setDatabaseName(QStringLiteral("DRIVER={Microsoft Access Driver (*.mdb, *.accdb)};DBQ=%1;PWD=%2;")
                               .arg(odbcValue(filePath), odbcValue(password)));
    });
}

bool CAdoConnection::ConnectSQLServer(const QString &server, const QString &database,
                                      const QString &user, const QString &password, long)
{
    m_Dialect = SqlDialect::SqlServer;
    const bool opened = open(QStringLiteral("QODBC"), [&](QSqlDatabase &db) {
        db.setDatabaseName(QStringLiteral("DRIVER={%1};SERVER=%2;DATABASE=%3;UID=%4;PWD=%5;")
                               .arg(sqlServerDriver(), odbcValue(server), odbcValue(database),
                                    odbcValue(user), odbcValue(password)));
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

bool CAdoConnection::ConnectSQLite(const QString &filePath)
{
    m_Dialect = SqlDialect::SQLite;
    // A NUL cannot be part of a file name; the settings file may hold one.
    const QFileInfo file(filePath.contains(QChar(0)) ? QString() : filePath);
    if (file.filePath().isEmpty() || !file.isFile()) {
        Close();
        m_ErrorText = QStringLiteral("%1: no such database file").arg(filePath);
        return false;
    }
    const bool opened = open(QStringLiteral("QSQLITE"), [&](QSqlDatabase &db) {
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

bool CAdoConnection::ConnectPostgreSQL(const QString &host, const QString &port, const QString &database,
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
        // own setting: quotes are the only thing SQL texts escape.
        // A row another workstation holds is waited for a few seconds, not
        // without limit.
        db.setConnectOptions(
            QStringLiteral("connect_timeout=%1;options='-c standard_conforming_strings=on -c lock_timeout=%2ms'")
                .arg(LoginTimeoutSeconds)
                .arg(LockTimeoutMilliseconds));
    });
}

bool CAdoConnection::IsOpen() const
{
    return QSqlDatabase::contains(m_Name) && Database().isOpen();
}

void CAdoConnection::Close()
{
    if (QSqlDatabase::contains(m_Name))
        Database().close();
}

bool CAdoConnection::BeginTrans()
{
    QSqlDatabase db = Database();
    if (db.transaction())
        return true;
    ReportFailure(db.lastError());
    return false;
}

bool CAdoConnection::CommitTrans()
{
    QSqlDatabase db = Database();
    if (db.commit())
        return true;
    ReportFailure(db.lastError());
    db.rollback();
    return false;
}

bool CAdoConnection::RollbackTrans()
{
    return Database().rollback();
}
