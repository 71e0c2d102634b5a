/*
 * Declares the go-to-page dialog's control pointers, which Build fills, and the ids each control
 * is placed with.
 */
#pragma once

class QDialog;
class QLineEdit;
class QPushButton;
class UpDownControl;

// The controls of the go-to-page dialog.
struct GoToPageForm {
    enum Id : int {
        PageEdit = 1106,
        PageUpDown = 1108,
        OkButton = 1111,
        CancelButton = 1112,
    };

    QLineEdit *page = nullptr;
    UpDownControl *upDown = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

    void Build(QDialog *dialog);
};
