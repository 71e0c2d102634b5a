#include "LookupListDialog.h"

#include "DatabaseSession.h"
#include "LookupBox.h"
#include "Notices.h"
#include "WindowSetup.h"

#include <QComboBox>
#include <QPushButton>

CLookupListDialog::CLookupListDialog(const LookupListKind &kind, QWidget *parent)
    : QDialog(parent, DialogWindowFlags(false))
    , m_Kind(kind)
{
    m_Form.Build(this, kind);
    SetUpDialog(this, kind.Noun(), parent);
    connect(m_Form.addButton, &QPushButton::clicked, this, &CLookupListDialog::OnAdd);
    connect(m_Form.deleteButton, &QPushButton::clicked, this, &CLookupListDialog::OnDelete);
    LoadValues();
    m_Form.valueBox->setFocus();
}

void CLookupListDialog::LoadValues()
{
    m_Form.valueBox->setEditText(QString());
    FillLookupBox(m_Form.valueBox, LookupListLoader(m_Conn, m_Kind.list));
}

void CLookupListDialog::OnAdd()
{
    const QString value = m_Form.valueBox->currentText();
    if (value.trimmed().isEmpty()) {
        TellCheck(this, m_Kind.Noun() + QStringLiteral("不能为空..."));
        return;
    }
    const Insertion added = AddLookupValue(m_Conn, m_Kind.list, value);
    if (TellAddition(this, added, QStringLiteral("不能重复添加数据!"), DuplicateTold::AsNotice))
        LoadValues();
}

void CLookupListDialog::OnDelete()
{
    const QString value = m_Form.valueBox->currentText();
    if (!ConfirmDelete(this, Named(m_Kind.Noun(), value)))
        return;
    const RowChange change = DeleteLookupValue(m_Conn, m_Kind.list, value);
    if (change == RowChange::Failed)
        return;
    TellDeleted(this, change);
    LoadValues();
}
