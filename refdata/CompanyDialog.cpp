/*
 * Shows the single company record in a dialog and writes it back. The constructor builds the form,
 * wires the two buttons and loads the stored row. Saving checks that all three fields hold text
 * and stores them through the connection. After a save that succeeds it reports the result,
 * reloads the fields and passes the new name to the application object.
 */
#include "CompanyDialog.h"

#include "DatabaseSession.h"
#include "Notices.h"
#include "TovixApp.h"
#include "WindowSetup.h"

#include <QLineEdit>
#include <QPushButton>

CompanyDialog::CompanyDialog(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(false))
{
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("公司资料"), parent);
    connect(m_Form.saveButton, &QPushButton::clicked, this, &CompanyDialog::OnSave);
    connect(m_Form.closeButton, &QPushButton::clicked, this, &CompanyDialog::reject);
    loadContents();
}

void CompanyDialog::loadContents()
{
    CompanyEntry company;
    // Anything but Found returns here, so the fields keep the text Build gave them.
    if (::LoadCompany(m_Conn, &company) != Presence::Found)
        return;
    m_Form.name->setText(company.name);
    m_Form.phone->setText(company.phone);
    m_Form.address->setText(company.address);
}

void CompanyDialog::OnSave()
{
    const CompanyEntry company = formEntry();
    if (company.name.isEmpty() || company.phone.isEmpty() || company.address.isEmpty()) {
        ShowMessage(this, QStringLiteral("公司基本资料不能为空..."), MessageTitle::Notice(), MessageIcon::Information);
        return;
    }
    // A failed save returns before any notice, so the reload and the name change happen only after
    // a save that returned true.
    if (!SaveCompany(m_Conn, company))
        return;
    TellChanged(this, RowChange::Done);
    loadContents();
    TheApp().SetCorpName(company.name);
}

CompanyEntry CompanyDialog::formEntry() const
{
    return {m_Form.name->text(), m_Form.phone->text(), m_Form.address->text()};
}
