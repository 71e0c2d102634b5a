/*
 * Records the texts of a list of line edits, then compares their current texts with those: by
 * position in Differs, and by field pointer in Changed.
 */
#include "FieldSnapshot.h"

#include <QLineEdit>

void FieldSnapshot::Take(const QList<QLineEdit *> &fields)
{
    m_Fields = fields;
    m_Texts.clear();
    for (const QLineEdit *field : fields)
        m_Texts << field->text();
}

bool FieldSnapshot::Differs() const
{
    for (qsizetype i = 0; i < m_Fields.size(); ++i) {
        if (m_Fields.at(i)->text() != m_Texts.at(i))
            return true;
    }
    return false;
}

QList<NamedField> FieldSnapshot::Changed(const QList<NamedField> &fields) const
{
    QList<NamedField> changed;
    for (const NamedField &named : fields) {
        const qsizetype i = m_Fields.indexOf(named.field);
        // A field that was not in the taken list counts as changed.
        if (i < 0 || named.field->text() != m_Texts.at(i))
            changed << named;
    }
    return changed;
}
