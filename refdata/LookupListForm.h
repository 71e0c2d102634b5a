#pragma once

class QComboBox;
class QDialog;
class QPushButton;
struct LookupListKind;

// The controls of a reference-list window:
// the label, the value box and the add and delete buttons on one line.
struct LookupListForm {
    enum Id : int {
        DestinationBox = 1068,
        GoodsNameBox = 1090,
        PayMethodBox = 1026,
        PickupStateBox = 1068,
        AddButton = 1027,
        DeleteButton = 1028,
    };

    QComboBox *valueBox = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *deleteButton = nullptr;

    // Builds the controls of that kind of window on dialog.
    void Build(QDialog *dialog, const LookupListKind &kind);
};
