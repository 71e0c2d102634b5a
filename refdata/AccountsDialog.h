#pragma once

#include "AccountStore.h"
#include "AccountsForm.h"
#include "DatabaseConnection.h"

#include <QDialog>

// The account window (用户管理): lists every login account and adds,
// changes and deletes accounts. An account is deleted by the name in the
// account field, once the user has said yes; the last account is never
// deleted.
class AccountsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AccountsDialog(QWidget *parent = nullptr);

    // The ID of the account whose row was clicked last; 0 when none was, or
    // when the fields have been emptied since.
    int SelectedId() const { return m_SelectedId; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadContents();
    void OnRowClicked(int row);
    void OnAdd();
    void OnChange();
    void OnDelete();

    AccountEntry formEntry() const;
    // Tells the user when a field is empty.
    bool checkFields(const AccountEntry &entry);
    void refuseLastAccount();
    void forgetSelectionWhenEmpty();
    void clearFields();

    // The ID of the account whose row was clicked last; 0 when none was, or
    // when the fields have been emptied since.
    int m_SelectedId = 0;
    AccountsForm m_Form;
    DatabaseConnection m_Conn;
};
