#pragma once

#include "DatabaseConnection.h"
#include "LoginForm.h"

#include <QDialog>
#include <QSize>
#include <QString>

// The login window: checks an account and password against TX_Admin, and
// carries a settings panel (hidden at first) for the database of Config.dat.
// It is accepted only after a successful login.
class LoginDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LoginDialog(QWidget *parent = nullptr);

    // The account of the successful login.
    QString LoginAccount() const { return m_LoginAccount; }

    bool IsCollapsed() const { return m_Collapsed != 0; }

private:
    void connectControls();
    void Collapse(bool hide);
    void OnToggleSettings();
    void LoadSettings(bool fromButton);
    void OnLocalType();
    void OnServerType();
    void OnSaveSettings();
    bool settingsFitConfigFile();
    void OnLogin();
    void addMissingIndexes();
    QString selectedType() const;
    void setServerFieldsEnabled(bool enabled);

    // The account of the successful login.
    QString m_LoginAccount;
    LoginForm m_Form;
    int m_Collapsed = 0;
    DatabaseConnection m_Conn;
    QString m_Account;
    QString m_Password;

    QSize m_FullSize;
    int m_CollapsedHeight = 0;
};
