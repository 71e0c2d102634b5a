#pragma once

class QComboBox;
class QDialog;
class QPushButton;
struct LookupListKind;

// The controls of a reference-list window (templates 148, 149, 192, 194):
// the label, the value box and the add and delete buttons on one line.
struct LookupListForm {
    enum Id : int {
        SiteBox = 1068,
        SpecBox = 1090,
        PayBox = 1026,
        TakeBox = 1068,
        AddButton = 1027,
        DeleteButton = 1028,
    };

    QComboBox *valueBox = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *deleteButton = nullptr;

    // Builds the controls of that kind of window on dialog.
    void Build(QDialog *dialog, const LookupListKind &kind);
};
