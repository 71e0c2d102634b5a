/*
 * Checks line edits in order with a problem function the caller gives, warns about the first
 * failing field and puts the cursor in it; also rewrites the texts of a list of fields.
 */
#include "FieldCheck.h"

#include "MessageSeam.h"
#include "MessageTitles.h"

#include <QLineEdit>

bool CheckFields(QWidget *owner, const QList<NamedField> &fields, const FieldProblem &problem)
{
    for (const NamedField &named : fields) {
        const QString told = problem(named.name, named.field->text());
        // An empty answer means the field is fine; an empty list of fields returns true.
        if (told.isEmpty())
            continue;
        ShowMessage(owner, told, MessageTitle::Info(), MessageIcon::Warning);
        named.field->setFocus(Qt::OtherFocusReason);
        named.field->selectAll();
        return false;
    }
    return true;
}

QString MissingText(const QString &name, const QString &text)
{
    // Text of only spaces counts as missing; both %1 markers take the name.
    if (!text.trimmed().isEmpty())
        return {};
    return QStringLiteral("%1不能为空，请填写%1。").arg(name);
}

void RewriteFields(const QList<NamedField> &fields, const std::function<QString(const QString &)> &rewrite)
{
    for (const NamedField &named : fields)
        named.field->setText(rewrite(named.field->text()));
}
