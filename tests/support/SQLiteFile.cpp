/*
 * Opens an SQLite file on a connection named after the file, reads the first column of the first
 * row one query gives, and removes the connection again.
 */
#include "SQLiteFile.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

QString SQLiteFileValue(const QString &file, const QString &sql)
{
    const QString name = QStringLiteral("look-into-%1").arg(file);
    QString value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(sql) && query.next())
                value = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}
