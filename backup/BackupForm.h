#pragma once

class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls of the backup window: the server part on top,
// the file part below.
struct BackupForm {
    enum Id : int {
        DirectoryEdit = 1095,
        ProgressText = 1096,
        ServerButton = 1103,
        FileButton = 1118,
    };

    QGroupBox *serverGroup = nullptr;
    QLabel *directoryLabel = nullptr;
    QLineEdit *directory = nullptr;
    QLabel *fileLabel = nullptr;
    QLabel *progress = nullptr;
    QPushButton *serverButton = nullptr;
    QGroupBox *fileGroup = nullptr;
    QPushButton *fileButton = nullptr;

    // Builds the controls on dialog and sets their tab order.
    void Build(QDialog *dialog);
};
