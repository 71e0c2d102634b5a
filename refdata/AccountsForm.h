#pragma once

class QDialog;
class QLineEdit;
class QPushButton;
class ReportList;

// The controls of the account window: the list of accounts
// on the left, the fields of one account on the right, the buttons below.
struct AccountsForm {
    enum Id : int {
        AccountList = 1061,
        AccountEdit = 1089,
        PasswordEdit = 1029,
        NameEdit = 1088,
        AddButton = 1027,
        ChangeButton = 1087,
        DeleteButton = 1086,
    };

    // The list's columns: ID, 帐号, the password out of view, 姓名.
    enum Column : int { IdColumn, AccountColumn, PasswordColumn, NameColumn };

    ReportList *list = nullptr;
    QLineEdit *account = nullptr;
    QLineEdit *password = nullptr;
    QLineEdit *name = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *changeButton = nullptr;
    QPushButton *deleteButton = nullptr;

    // Builds the controls on dialog and sets their tab order.
    void Build(QDialog *dialog);
};
