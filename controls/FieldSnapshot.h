#pragma once

#include "FieldCheck.h"

#include <QList>
#include <QStringList>

class QLineEdit;

// The texts a group of fields held when a record was loaded into them, to
// tell whether the clerk has changed any since.
class FieldSnapshot
{
public:
    void Take(const QList<QLineEdit *> &fields);
    bool Differs() const;
    // Those of fields whose text differs from the one taken.
    QList<NamedField> Changed(const QList<NamedField> &fields) const;

private:
    QList<QLineEdit *> m_Fields;
    QStringList m_Texts;
};
