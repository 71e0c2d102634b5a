#include "SqlStatement.h"

#include <QSqlQuery>

QVariant BoundValue(const QVariant &value)
{
    if (value.typeId() != QMetaType::QString)
        return value;
    QString text = value.toString();
    text.remove(QChar(0));
    // A null text would be bound as NULL, which no comparison finds; the
    // texts a window leaves empty are stored as empty texts.
    return text.isNull() ? QStringLiteral("") : text;
}

bool SqlStatement::Run(QSqlQuery &query) const
{
    if (m_Values.isEmpty())
        return query.exec(m_Text);
    if (!query.prepare(m_Text))
        return false;
    // On SQL Server a QString goes through ODBC as wide (UTF-16) text, so an
    // NVARCHAR column receives every character, Plane-2 Han included, without
    // the N'' a literal would need.
    for (const QVariant &value : m_Values)
        query.addBindValue(BoundValue(value));
    return query.exec();
}
