#pragma once

#include "FieldCheck.h"

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

// Rewrites a field's text whenever the focus leaves it, as amount fields
// tidy what was typed. A context menu that only borrows the focus does not
// count as leaving. The watcher lives as long as the field.
class RewriteOnLeave : public QObject
{
    Q_OBJECT

public:
    using Rewrite = std::function<QString(const QString &)>;

    RewriteOnLeave(QLineEdit *field, Rewrite rewrite);

    // Watches each of the fields, as amount fields are watched with
    // FormatAmount.
    static void Watch(const QList<NamedField> &fields, const Rewrite &rewrite);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_Field;
    Rewrite m_Rewrite;
};
