#pragma once

class QDialog;
class QLabel;
class QPushButton;

// The controls of the about box.
struct AboutBoxForm {
    enum Id : int {
        Picture = 167,
        CloseButton = 1,
    };

    QLabel *picture = nullptr;
    QPushButton *closeButton = nullptr;

    // Builds the controls on dialog.
    void Build(QDialog *dialog);
};
