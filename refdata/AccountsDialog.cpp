/*
 * Connects the account form to the account store. Clicking a row copies that account into the
 * three fields and remembers its ID. The buttons add, change or delete using the field texts, then
 * reload the list from the database. m_SelectedId is shared by row clicks, the change button and
 * the Enter shortcut in the password field, and it is reset once all three fields are empty.
 */
#include "AccountsDialog.h"

#include "DatabaseSession.h"
#include "Notices.h"
#include "ReportList.h"
#include "WindowSetup.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

AccountsDialog::AccountsDialog(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(false))
{
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("用户管理"), parent);
    connect(m_Form.list, &ReportList::RowClicked, this, &AccountsDialog::OnRowClicked);
    connect(m_Form.addButton, &QPushButton::clicked, this, &AccountsDialog::OnAdd);
    connect(m_Form.changeButton, &QPushButton::clicked, this, &AccountsDialog::OnChange);
    connect(m_Form.deleteButton, &QPushButton::clicked, this, &AccountsDialog::OnDelete);
    // Any edit to any field checks whether all three are now empty.
    for (QLineEdit *field : {m_Form.account, m_Form.password, m_Form.name})
        connect(field, &QLineEdit::textChanged, this, &AccountsDialog::forgetSelectionWhenEmpty);
    // The filter lets Enter in the password field change the chosen account.
    m_Form.password->installEventFilter(this);
    loadContents();
}

void AccountsDialog::loadContents()
{
    // The rows are removed first, so a failed load leaves the list empty rather than stale.
    m_Form.list->RemoveAllRows();
    ResultTable rows;
    if (::LoadAccounts(m_Conn, &rows))
        m_Form.list->SetResult(std::move(rows));
}

void AccountsDialog::OnRowClicked(int row)
{
    if (row < 0)
        return;
    const QStringList texts = m_Form.list->Result().RowTexts(row);
    // The ID comes from the result's row ID, not from a column text.
    m_SelectedId = int(m_Form.list->Result().Id(row));
    m_Form.account->setText(texts.value(AccountsForm::AccountColumn));
    m_Form.password->setText(texts.value(AccountsForm::PasswordColumn));
    m_Form.name->setText(texts.value(AccountsForm::NameColumn));
}

void AccountsDialog::OnAdd()
{
    const AccountEntry entry = formEntry();
    if (!checkFields(entry))
        return;
    const Insertion added = AddAccount(m_Conn, entry);
    // When TellAddition returns false, the fields and the list stay as they are.
    if (!TellAddition(this, added, QStringLiteral("不能添加相同的用户...")))
        return;
    // Only a finished insert clears the fields; any other outcome that still goes on keeps what
    // was typed, and the list is reloaded.
    if (added == Insertion::Done)
        clearFields();
    loadContents();
}

void AccountsDialog::OnChange()
{
    const AccountEntry entry = formEntry();
    if (!checkFields(entry))
        return;
    if (!TellChanged(this, ChangeAccount(m_Conn, m_SelectedId, entry)))
        return;
    clearFields();
    loadContents();
}

void AccountsDialog::OnDelete()
{
    // This check uses the rows on screen; DeleteAccount repeats it in the database at the moment
    // of deletion.
    if (m_Form.list->RowCount() <= 1) {
        refuseLastAccount();
        return;
    }
    const QString account = m_Form.account->text();
    // Deletion goes by the name in the account field, not by the clicked row.
    if (account.isEmpty()) {
        TellDeleted(this, RowChange::NoRow);
        return;
    }
    if (!ConfirmDelete(this, Named(QStringLiteral("用户"), account)))
        return;
    switch (DeleteAccount(m_Conn, account)) {
    case AccountRemoval::Deleted:
        TellDeleted(this, RowChange::Done);
        clearFields();
        break;
    case AccountRemoval::NoSuchAccount:
        TellDeleted(this, RowChange::NoRow);
        break;
    case AccountRemoval::LastAccount:
        refuseLastAccount();
        break;
    case AccountRemoval::Failed:
        // A failed deletion returns without reloading the list.
        return;
    }
    loadContents();
}

// A new password is typed last into a chosen account: Enter there changes
// that account. Without one chosen, Enter goes to the default button, 添加用户.
bool AccountsDialog::eventFilter(QObject *watched, QEvent *event)
{
    // This acts only while an account is chosen; returning true keeps Enter from reaching the
    // field and the default add button.
    if (watched == m_Form.password && event->type() == QEvent::KeyPress && m_SelectedId > 0) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_Form.changeButton->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

AccountEntry AccountsDialog::formEntry() const
{
    return {m_Form.account->text(), m_Form.password->text(), m_Form.name->text()};
}

bool AccountsDialog::checkFields(const AccountEntry &entry)
{
    // All three fields must be non-empty; spaces alone count as text.
    if (!entry.account.isEmpty() && !entry.password.isEmpty() && !entry.name.isEmpty())
        return true;
    TellCheck(this, QStringLiteral("用户资料不能为空..."));
    return false;
}

void AccountsDialog::refuseLastAccount()
{
    TellCheck(this, QStringLiteral("只有一个用户不能删除..."), MessageIcon::Error);
}

void AccountsDialog::forgetSelectionWhenEmpty()
{
    // Only when all three fields are empty is the selection forgotten; clearing just one keeps the
    // chosen ID.
    if (m_Form.account->text().isEmpty() && m_Form.password->text().isEmpty() && m_Form.name->text().isEmpty())
        m_SelectedId = 0;
}

void AccountsDialog::clearFields()
{
    // Each clear emits textChanged, so clearing the last field also resets m_SelectedId to 0
    // through forgetSelectionWhenEmpty.
    for (QLineEdit *field : {m_Form.account, m_Form.password, m_Form.name})
        field->clear();
}
