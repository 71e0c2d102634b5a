#pragma once

#include <QList>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

// A field the clerk fills in, with the name messages call it by.
struct NamedField {
    QLineEdit *field;
    QString name;
};

// What is wrong with a field's text, told to the clerk; empty when nothing is.
using FieldProblem = std::function<QString(const QString &name, const QString &text)>;

// Checks the fields in order. The first one with a problem is told to the
// clerk and gets the cursor, its text selected, and false is returned.
bool CheckFields(QWidget *owner, const QList<NamedField> &fields, const FieldProblem &problem);

// The problem of a field left empty or blank.
QString MissingText(const QString &name, const QString &text);

// Rewrites each field's text as the clerk leaving it would.
void RewriteFields(const QList<NamedField> &fields, const std::function<QString(const QString &)> &rewrite);
