#pragma once

class QDialog;
class QLineEdit;
class QPushButton;

// The controls of the company window: name, telephone and
// address, with the save and close buttons.
struct CompanyForm {
    enum Id : int {
        NameEdit = 1028,
        PhoneEdit = 1066,
        AddressEdit = 1067,
        SaveButton = 1,
        CloseButton = 2,
    };

    QLineEdit *name = nullptr;
    QLineEdit *phone = nullptr;
    QLineEdit *address = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *closeButton = nullptr;

    // Builds the controls on dialog and sets their tab order.
    void Build(QDialog *dialog);
};
