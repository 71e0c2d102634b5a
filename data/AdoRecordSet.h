#pragma once

#include "AdoTypes.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>

class CAdoConnection;

// The result of one query, read a record at a time. Every value comes as
// text; NULL reads as the empty text.
class CAdoRecordSet
{
public:
    void SetAdoConnection(CAdoConnection *connection);

    // Runs the query and stands on its first record. A failing query is
    // reported to the user and leaves the record set at its end.
    bool Open(const QString &sql, long options = 1, ADODB::CursorTypeEnum cursor = ADODB::adOpenStatic,
              ADODB::LockTypeEnum lock = ADODB::adLockOptimistic);
    bool MoveFirst();
    bool MoveNext();
    bool IsEOF() const;
    bool GetCollect(const QString &column, QString &value) const;
    QString GetCollect(const QString &column) const;
    // The same by the column's position, for reading many records: -1 when
    // the result has no such column (its values then read empty).
    int ColumnIndex(const QString &column) const;
    QString GetCollect(int columnIndex) const;
    void Close();

private:
    CAdoConnection *m_Connection = nullptr;
    QSqlQuery m_Query;
    QSqlRecord m_Columns;
};
