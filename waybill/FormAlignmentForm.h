#pragma once

#include "PrintSettings.h"

class QComboBox;
class QDialog;
class QLineEdit;
class QPushButton;

// The controls of the form-alignment window (套打设置), placed in dialog
// units and named by their ids.
struct FormAlignmentForm {
    enum Id : int {
        FormDpiEdit = 1301,
        OffsetXEdit = 1302,
        OffsetYEdit = 1303,
        PrinterBox = 1304,
        CalibrateButton = 1305,
        SaveButton = 1,
        CancelButton = 2,
    };

    QLineEdit *formDpi = nullptr;
    QLineEdit *offsetX = nullptr;
    QLineEdit *offsetY = nullptr;
    QComboBox *printer = nullptr;
    QPushButton *calibrateButton = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *cancelButton = nullptr;

    // Builds the controls on dialog and sets their tab order.
    void Build(QDialog *dialog);
    // The edit field of a setting.
    QLineEdit *Field(PrintSettingsField field) const;
};
