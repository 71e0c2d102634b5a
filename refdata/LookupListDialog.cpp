/*
 * Drives one reference-list window for the list named in its kind. The constructor builds the form
 * from that kind, wires the two buttons and fills the box. Add and delete send the box's current
 * text to the database and refill the box once the database has answered.
 */
#include "LookupListDialog.h"

#include "DatabaseSession.h"
#include "LookupBox.h"
#include "Notices.h"
#include "WindowSetup.h"

#include <QComboBox>
#include <QPushButton>

LookupListDialog::LookupListDialog(const LookupListKind &kind, QWidget *parent)
    : QDialog(parent, DialogWindowFlags(false))
    , m_Kind(kind)
{
    m_Form.Build(this, kind);
    SetUpDialog(this, kind.Noun(), parent);
    connect(m_Form.addButton, &QPushButton::clicked, this, &LookupListDialog::OnAdd);
    connect(m_Form.deleteButton, &QPushButton::clicked, this, &LookupListDialog::OnDelete);
    loadContents();
    m_Form.valueBox->setFocus();
}

void LookupListDialog::loadContents()
{
    // The edit text is cleared before the fill, so after an add or a delete the typed value does
    // not stay in the box.
    m_Form.valueBox->setEditText(QString());
    FillLookupBox(m_Form.valueBox, LookupListLoader(m_Conn, m_Kind.list));
}

void LookupListDialog::OnAdd()
{
    const QString value = m_Form.valueBox->currentText();
    // Trimming refuses a value made only of spaces, but the untrimmed text is what gets stored.
    if (value.trimmed().isEmpty()) {
        TellCheck(this, m_Kind.Noun() + QStringLiteral("不能为空..."));
        return;
    }
    const Insertion added = AddLookupValue(m_Conn, m_Kind.list, value);
    if (TellAddition(this, added, QStringLiteral("不能重复添加数据!"), DuplicateTold::AsNotice))
        loadContents();
}

void LookupListDialog::OnDelete()
{
    const QString value = m_Form.valueBox->currentText();
    // The text is not checked for blanks here; the user's yes decides, and the store reports the
    // outcome.
    if (!ConfirmDelete(this, Named(m_Kind.Noun(), value)))
        return;
    const RowChange change = DeleteLookupValue(m_Conn, m_Kind.list, value);
    if (change == RowChange::Failed)
        return;
    TellDeleted(this, change);
    loadContents();
}
