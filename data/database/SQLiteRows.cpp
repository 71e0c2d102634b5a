/*
 * Reads a query's rows through the sqlite3 handle behind an open Qt SQLite connection. The
 * constructor takes the handle, Run prepares the statement and binds its values in order, then
 * Next steps through the rows while ColumnIndex, Text and Integer read the current one. The
 * prepared statement is finalized when the object ends. Failures are kept as a QSqlError carrying
 * SQLite's message and result code, for the caller to report.
 */
#include "SQLiteRows.h"

#include <QCoreApplication>
#include <QSqlDriver>

#include <sqlite3.h>

namespace {

// The type name check keeps the handle of any other driver from being read as a sqlite3 pointer.
sqlite3 *handleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The variant holds the pointer itself, so its data is read as a sqlite3*.
    return *static_cast<sqlite3 *const *>(handle.constData());
}

} // namespace

SQLiteRows::SQLiteRows(const QSqlDatabase &db)
    : m_Db(db.isOpen() ? handleOf(db) : nullptr)
{
}

SQLiteRows::~SQLiteRows()
{
    // Finalizing a statement that was never prepared does nothing.
    sqlite3_finalize(m_Statement);
}

bool SQLiteRows::CanRead(const QSqlDatabase &db)
{
    return db.isOpen() && handleOf(db) != nullptr;
}

void SQLiteRows::fail(const char *driverText, int code)
{
    // The text is translated in the Qt SQLite driver's context, so it reads as that driver's own
    // messages do. The result code goes in as the native code, so ClassifyDatabaseFailure and
    // IsDuplicateKeyError can match it.
    m_Error = QSqlError(QCoreApplication::translate("QSQLiteResult", driverText),
                        QString::fromUtf8(sqlite3_errmsg(m_Db)), QSqlError::StatementError, QString::number(code));
}

bool SQLiteRows::bind(int place, const QVariant &value)
{
    const QVariant bound = BoundValue(value);
    // After BoundValue, a null binds as SQL NULL, Int and LongLong as 64-bit integers, and every
    // other type as its text.
    if (bound.isNull())
        return sqlite3_bind_null(m_Statement, place) == SQLITE_OK;
    if (bound.typeId() == QMetaType::Int || bound.typeId() == QMetaType::LongLong)
        return sqlite3_bind_int64(m_Statement, place, bound.toLongLong()) == SQLITE_OK;
    const QByteArray text = bound.toString().toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since text is freed when this returns.
    return sqlite3_bind_text(m_Statement, place, text.constData(), int(text.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

bool SQLiteRows::Run(const SqlStatement &sql)
{
    if (!m_Db)
        return false;
    const QByteArray text = sql.Text().toUtf8();
    // The byte length is passed, and with no tail pointer anything after the first statement is
    // left unrun.
    const int prepared = sqlite3_prepare_v2(m_Db, text.constData(), int(text.size()), &m_Statement, nullptr);
    if (prepared != SQLITE_OK) {
        fail("Unable to execute statement", prepared);
        return false;
    }
    // Checked before binding, so a statement with too few or too many values runs with none.
    if (sqlite3_bind_parameter_count(m_Statement) != sql.Values().size()) {
        m_Error = QSqlError(QCoreApplication::translate("QSQLiteResult", "Parameter count mismatch"), QString(),
                            QSqlError::StatementError);
        return false;
    }
    for (int i = 0; i < sql.Values().size(); ++i) {
        // SQLite numbers its parameters from 1.
        if (!bind(i + 1, sql.Values().at(i))) {
            fail("Unable to bind parameters", sqlite3_errcode(m_Db));
            return false;
        }
    }
    return true;
}

int SQLiteRows::ColumnIndex(const QString &name) const
{
    const int count = m_Statement ? sqlite3_column_count(m_Statement) : 0;
    for (int i = 0; i < count; ++i) {
        // The first name matching without regard to case wins when the result repeats a name.
        if (name.compare(QString::fromUtf8(sqlite3_column_name(m_Statement, i)), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool SQLiteRows::Next()
{
    const int stepped = sqlite3_step(m_Statement);
    if (stepped == SQLITE_ROW)
        return true;
    // SQLITE_DONE is the plain end and sets no error.
    if (stepped != SQLITE_DONE)
        fail("Unable to fetch row", stepped);
    return false;
}

QString SQLiteRows::Text(int column) const
{
    if (column < 0)
        return {};
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(m_Statement, column));
    // The byte count is read after the text, so it belongs to that UTF-8 form of the value.
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(m_Statement, column)) : QString();
}

qint64 SQLiteRows::Integer(int column) const
{
    // -1 gives 0.
    return column < 0 ? 0 : sqlite3_column_int64(m_Statement, column);
}
