#pragma once

class DialogBuilder;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// The controls of the login window: the account part on top
// and, below the etched line 1099, the settings panel for Config.dat.
struct LoginForm {
    enum Id : int {
        AccountEdit = 1100,
        PasswordEdit = 1101,
        SettingsButton = 1032,
        LoginButton = 1,
        PanelLine = 1099,
        AccessRadio = 1118,
        SqlServerRadio = 1119,
        SQLiteRadio = 1120,
        PostgreSQLRadio = 1121,
        ServerEdit = 1033,
        DatabaseEdit = 1036,
        UserEdit = 1034,
        ServerPasswordEdit = 1035,
        SaveButton = 1037,
    };

    QLabel *banner = nullptr;
    QLineEdit *account = nullptr;
    QLineEdit *password = nullptr;
    QPushButton *settingsButton = nullptr;
    QPushButton *loginButton = nullptr;
    QWidget *panelLine = nullptr;
    // 数据类型
    QRadioButton *accessRadio = nullptr;
    QRadioButton *sqlServerRadio = nullptr;
    QRadioButton *sqliteRadio = nullptr;
    QRadioButton *postgresqlRadio = nullptr;
    // 参数设置
    QLineEdit *server = nullptr;
    QLineEdit *database = nullptr;
    QLineEdit *user = nullptr;
    QLineEdit *serverPassword = nullptr;
    QPushButton *saveButton = nullptr;

    // Builds the controls on dialog and sets their tab order.
    void Build(QDialog *dialog);

private:
    void buildAccountPart(DialogBuilder &b);
    void buildSettingsPanel(DialogBuilder &b);
    void setTabOrder();
};
