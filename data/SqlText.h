#pragma once

#include "SqlDialect.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <initializer_list>

// A value for SqlFormat: a text goes in with its quotes doubled, a number
// as its decimal digits.
class SqlValue
{
public:
    SqlValue(const QString &text) : m_Value(text) {}
    SqlValue(const char *text) : m_Value(QString::fromUtf8(text)) {}
    SqlValue(int number) : m_Value(number) {}
    SqlValue(qint64 number) : m_Value(number) {}

    // As it goes between the quotes of a "%s".
    QString quotedText() const;
    // As it goes in place of a "%d": always a number, even from a text.
    QString numberText() const;

private:
    QVariant m_Value;
};

// The text with every single quote doubled (and NUL characters dropped), so
// that it stays one literal between the quotes of an SQL text.
QString SqlEscape(const QString &text);

// The text as a complete SQL literal: escaped and between single quotes.
QString SqlQuoted(const QString &text);

// Fills a statement form in the printf manner: each "%s" (placed between
// single quotes in the form) takes the next value escaped, each "%d" the next
// number; "%%" stands for a percent sign. Text values can never end the
// literal they are put into.
QString SqlFormat(const char *form, std::initializer_list<SqlValue> values);

// The statement with N before every text literal, as SQL Server takes text
// for its NVARCHAR columns: without it, characters outside the server's code
// page are lost. Literals that already carry the N keep it.
QString WithNationalLiterals(const QString &sql);


// Bounds of a WDATE range covering whole days.
QString DayStart(const QDate &day);
QString DayEnd(const QDate &day);

// The moment a row is saved, as WDATE holds it.
QString WaybillTimestamp(const QDateTime &moment);
