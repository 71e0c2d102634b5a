#pragma once

#include "AdoConn.h"

#include <QDialog>
#include <QSize>
#include <QString>

class DialogBuilder;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The login window: checks an account and password against TX_Admin, and
// carries a settings panel (hidden at first) for the database of Config.dat.
// It is accepted only after a successful login.
class CLogin : public QDialog
{
    Q_OBJECT

public:
    explicit CLogin(QWidget *parent = nullptr);

    // The account of the successful login.
    QString m_LoginAccount;

    bool IsCollapsed() const { return m_Collapsed != 0; }

private:
    void buildControls(DialogBuilder &b);
    void buildSettingsPanel(DialogBuilder &b);
    void setTabOrder();
    void Collapse(bool hide);
    void OnToggleSettings();
    void LoadSettings(bool fromButton);
    void OnLocalType();
    void OnServerType();
    void OnSaveSettings();
    void OnLogin();
    QString selectedType() const;
    void setServerFieldsEnabled(bool enabled);

    int m_Collapsed = 0;
    QString m_Sql;
    AdoConn m_Conn;
    QString m_Account;
    QString m_Password;

    QSize m_FullSize;
    int m_CollapsedHeight = 0;

    QLineEdit *m_AccountEdit = nullptr;
    QLineEdit *m_PasswordEdit = nullptr;
    QPushButton *m_LoginButton = nullptr;
    QPushButton *m_SettingsButton = nullptr;
    QRadioButton *m_AccessRadio = nullptr;
    QRadioButton *m_SqlServerRadio = nullptr;
    QRadioButton *m_SQLiteRadio = nullptr;
    QRadioButton *m_PostgreSQLRadio = nullptr;
    QLineEdit *m_ServerEdit = nullptr;
    QLineEdit *m_DatabaseEdit = nullptr;
    QLineEdit *m_UserEdit = nullptr;
    QLineEdit *m_ServerPasswordEdit = nullptr;
    QPushButton *m_SaveButton = nullptr;
};
