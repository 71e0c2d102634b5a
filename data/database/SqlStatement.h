#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

class QSqlQuery;

// One SQL statement as it is sent: its text, with a ? in place of every
// value, and the values that go there, in order. Values are never part of
// the text, so nothing a clerk types can change what a statement does.
//
//     SqlStatement(QStringLiteral("select NAME from TX_Place where NAME = ?"), {place})
//
// A plain text converts to a statement without values.
class SqlStatement
{
public:
    SqlStatement() = default;
    SqlStatement(const QString &text) : m_Text(text) {}
    SqlStatement(const QString &text, const QVariantList &values) : m_Text(text), m_Values(values) {}
#ifndef QT_NO_CAST_FROM_ASCII
    SqlStatement(const char *text) : m_Text(QString::fromUtf8(text)) {}
#endif

    const QString &Text() const { return m_Text; }
    const QVariantList &Values() const { return m_Values; }

    // Runs the statement on query: a text without values as it is, one with
    // values prepared with them bound. False when the store refuses it; the
    // query then holds the error.
    bool Run(QSqlQuery &query) const;

private:
    QString m_Text;
    QVariantList m_Values;
};

using SqlStatements = QList<SqlStatement>;

// The value as it is bound: a text loses its NUL characters, since
// PostgreSQL cannot hold them and SQLite would keep them, so that every
// store holds the same text, and a null text is bound as an empty one, not
// as NULL. Other values stay as they are.
QVariant BoundValue(const QVariant &value);
