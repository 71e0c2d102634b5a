#pragma once

#include <QString>
#include <QStringList>

// Statement texts built from column names, with a "?" for every value.

// "A,B,C"
QString ColumnList(const QStringList &columns);

// "INSERT INTO table(A,B) VALUES(?,?)"
QString InsertText(const QString &table, const QStringList &columns);

// "A=? and B=?"
QString EqualityCondition(const QStringList &columns);

// "UPDATE table SET A=?,B=?"
QString UpdateText(const QString &table, const QStringList &columns);
