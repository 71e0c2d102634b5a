#pragma once

class QDialog;
class QLabel;

// The controls of the restore notice: an icon and the notice
// that restoring is done by hand.
struct RestoreForm {
    QLabel *icon = nullptr;
    QLabel *notice = nullptr;

    // Builds the controls on dialog.
    void Build(QDialog *dialog);
};
