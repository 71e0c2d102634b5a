/*
 * Runs the customer dialog. The radio buttons choose whether the search text is matched against
 * names or telephones, and the search fills the report list. A clicked row copies its texts into
 * the edit fields and remembers its ID and values. Add, change and delete act on the fields and
 * that remembered ID, then search again so the list shows the result. Emptying all three fields
 * drops the remembered ID.
 */
#include "CustomersDialog.h"

#include "ClientStore.h"
#include "DatabaseSession.h"
#include "Notices.h"
#include "ReportList.h"
#include "WindowSetup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

CustomersDialog::CustomersDialog(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(false))
{
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("客户资料"), parent);
    connectControls();
}

void CustomersDialog::connectControls()
{
    // Only the label text changes here; OnSearch reads the radio state itself each time it runs.
    connect(m_Form.nameRadio, &QRadioButton::clicked, this,
            [this] { m_Form.searchLabel->setText(QStringLiteral("姓名查询：")); });
    connect(m_Form.phoneRadio, &QRadioButton::clicked, this,
            [this] { m_Form.searchLabel->setText(QStringLiteral("电话查询：")); });
    connect(m_Form.searchButton, &QPushButton::clicked, this, &CustomersDialog::OnSearch);
    connect(m_Form.list, &ReportList::RowClicked, this, &CustomersDialog::OnRowClicked);
    connect(m_Form.addButton, &QPushButton::clicked, this, &CustomersDialog::OnAdd);
    connect(m_Form.changeButton, &QPushButton::clicked, this, &CustomersDialog::OnChange);
    connect(m_Form.deleteButton, &QPushButton::clicked, this, &CustomersDialog::OnDelete);
    for (QLineEdit *field : {m_Form.name, m_Form.phone, m_Form.address})
        connect(field, &QLineEdit::textChanged, this, &CustomersDialog::forgetSelectionWhenEmpty);
}

void CustomersDialog::OnSearch()
{
    // The list is cleared first, so with no mode chosen, or a failed search, it stays empty
    // instead of showing old rows.
    m_Form.list->RemoveAllRows();
    if (!m_Form.nameRadio->isChecked() && !m_Form.phoneRadio->isChecked())
        return;
    const ClientSearch search = m_Form.nameRadio->isChecked() ? ClientSearch::ByName : ClientSearch::ByPhone;
    ResultTable rows;
    if (SearchClients(m_Conn, search, m_Form.searchText->text(), &rows))
        m_Form.list->SetResult(std::move(rows));
}

void CustomersDialog::OnRowClicked(int row)
{
    if (row < 0)
        return;
    // Texts 1 to 3 fill the name, telephone and address; value() gives an empty string when the
    // row has fewer texts.
    const QStringList texts = m_Form.list->Result().RowTexts(row);
    m_Form.name->setText(texts.value(1));
    m_Form.phone->setText(texts.value(2));
    m_Form.address->setText(texts.value(3));
    // The ID and the texts are kept, so a later change or delete acts on this row even after the
    // fields have been edited.
    m_SelectedId = int(m_Form.list->Result().Id(row));
    m_SelectedClient = {texts.value(1), texts.value(2), texts.value(3)};
}

void CustomersDialog::OnAdd()
{
    const ClientEntry client = formEntry();
    if (!checkFields(client))
        return;
    const Insertion added = AddClient(m_Conn, client);
    if (!TellAddition(this, added, QStringLiteral("不能添加相同电话的客户...")))
        return;
    // Only a real insert clears the fields; after a duplicate the typed values stay, and the
    // search runs in both cases.
    if (added == Insertion::Done)
        clearFields();
    OnSearch();
}

void CustomersDialog::OnChange()
{
    const ClientEntry client = formEntry();
    if (!checkFields(client))
        return;
    // With no row clicked, m_SelectedId is 0 and is passed on as it is; when TellChanged returns
    // false, the fields and the list stay as they are.
    const RowChange change = ChangeClient(m_Conn, m_SelectedId, client);
    if (!TellChanged(this, change))
        return;
    clearFields();
    OnSearch();
}

void CustomersDialog::OnDelete()
{
    // The confirmation is asked only when a row is selected; with ID 0 the delete goes straight to
    // the store and its outcome is reported.
    if (m_SelectedId != 0 && !confirmDelete())
        return;
    const RowChange change = DeleteClient(m_Conn, m_SelectedId);
    // The failure has been reported already, so the list is left as it was.
    if (change == RowChange::Failed)
        return;
    TellDeleted(this, change);
    OnSearch();
}

ClientEntry CustomersDialog::formEntry() const
{
    return {m_Form.name->text(), m_Form.phone->text(), m_Form.address->text()};
}

bool CustomersDialog::checkFields(const ClientEntry &client)
{
    if (!client.name.isEmpty() && !client.phone.isEmpty())
        return true;
    TellCheck(this, QStringLiteral("客户资料不能为空..."));
    return false;
}

bool CustomersDialog::confirmDelete()
{
    return ConfirmDelete(this, Named(QStringLiteral("客户"), m_SelectedClient.name)
                                   + QStringLiteral("（电话：%1）").arg(m_SelectedClient.phone));
}

void CustomersDialog::forgetSelectionWhenEmpty()
{
    // All three fields must be empty for the selection to be forgotten. clearFields reaches this
    // through textChanged, so a successful add or change also ends with m_SelectedId at 0.
    if (m_Form.name->text().isEmpty() && m_Form.phone->text().isEmpty() && m_Form.address->text().isEmpty())
        m_SelectedId = 0;
}

void CustomersDialog::clearFields()
{
    for (QLineEdit *field : {m_Form.name, m_Form.phone, m_Form.address})
        field->clear();
}
