/*
 * Runs the login window on a LoginForm. The form builds the controls, and this class wires their
 * signals, hides or shows the settings panel and checks the account through FindAccount. A
 * successful login first adds any missing history tables and indexes to the depot, then accepts;
 * failing to add them only warns. Before settings are saved, each server field is checked to be
 * writable to the GBK configuration file.
 */
#include "LoginDialog.h"

#include "Accounts.h"
#include "ConfigFile.h"
#include "ConnectionSettings.h"
#include "DepotUpgrade.h"
#include "EnterMovesFocus.h"
#include "Gbk.h"
#include "MessageSeam.h"
#include "MessageTitles.h"
#include "WindowSetup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

LoginDialog::LoginDialog(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(true))
{
    // Build comes first, because the title, the connections, the focus helper and Collapse all use
    // the built controls and size.
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("澄衡物流管理系统－用户登陆"), parent, WindowPlace::OverParent);
    connectControls();
    new EnterMovesFocus(this, {m_Form.loginButton});
    Collapse(true);
    m_Form.account->setFocus();
}

void LoginDialog::connectControls()
{
    connect(m_Form.settingsButton, &QPushButton::clicked, this, &LoginDialog::OnToggleSettings);
    connect(m_Form.loginButton, &QPushButton::clicked, this, &LoginDialog::OnLogin);
    for (QRadioButton *local : {m_Form.accessRadio, m_Form.sqliteRadio})
        connect(local, &QRadioButton::clicked, this, &LoginDialog::OnLocalType);
    for (QRadioButton *server : {m_Form.sqlServerRadio, m_Form.postgresqlRadio})
        connect(server, &QRadioButton::clicked, this, &LoginDialog::OnServerType);
    connect(m_Form.saveButton, &QPushButton::clicked, this, &LoginDialog::OnSaveSettings);
}

void LoginDialog::Collapse(bool hide)
{
    if (m_FullSize.isEmpty()) {
        m_FullSize = size();
        // The collapsed height ends just below the form's etched panel line and is measured once
        // from the full layout.
        m_CollapsedHeight = m_Form.panelLine->geometry().bottom() + 1;
    }
    m_Collapsed = hide ? 1 : 0;
    setFixedSize(hide ? QSize(m_FullSize.width(), m_CollapsedHeight) : m_FullSize);
    // Hidden controls are out of the tab order and their mnemonics do nothing.
    for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Direct children that start at or below the cut are hidden or shown with the panel; a
        // child starting above it is left alone.
        if (control->y() >= m_CollapsedHeight)
            control->setVisible(!hide);
    }
}

void LoginDialog::OnToggleSettings()
{
    // A value of 0 means the panel is open, so a click closes it; otherwise it opens and refills
    // from the stored type.
    if (m_Collapsed == 0) {
        Collapse(true);
        return;
    }
    Collapse(false);
    LoadSettings(true);
}

void LoginDialog::LoadSettings(bool fromButton)
{
    using namespace ConfigFile;
    const QString stored = ConnectionSettings::StoredType();
    // From the settings button, the fields and the radio follow the stored type; from a radio
    // click, the server fields follow the checked type.
    const QString source = fromButton ? stored : selectedType();
    const ConnectionSettings::Server server = ConnectionSettings::LoadServer(source);
    m_Form.server->setText(server.address);
    m_Form.database->setText(server.database);
    m_Form.user->setText(server.user);
    m_Form.serverPassword->setText(QString::fromLatin1(ConnectionSettings::PasswordPlaceholder));
    if (!fromButton)
        return;

    const QList<std::pair<const char *, QRadioButton *>> radios{{TypeAccess, m_Form.accessRadio},
                                                               {TypeSqlServer, m_Form.sqlServerRadio},
                                                               {TypeSQLite, m_Form.sqliteRadio},
                                                               {TypePostgreSQL, m_Form.postgresqlRadio}};
    // A stored server type re-enters LoadSettings(false) through OnServerType, which reads the
    // radio just checked, so the fields reload unchanged; a local type clears them.
    for (const auto &[type, radio] : radios) {
        if (stored != QLatin1String(type))
            continue;
        radio->setChecked(true);
        if (ConnectionSettings::IsServerType(stored))
            OnServerType();
        else
            OnLocalType();
    }
}

void LoginDialog::setServerFieldsEnabled(bool enabled)
{
    for (QLineEdit *field : {m_Form.server, m_Form.database, m_Form.user, m_Form.serverPassword})
        field->setEnabled(enabled);
}

void LoginDialog::OnLocalType()
{
    // Local types use no server values, so the fields are emptied before they are disabled.
    for (QLineEdit *field : {m_Form.server, m_Form.database, m_Form.user, m_Form.serverPassword})
        field->clear();
    setServerFieldsEnabled(false);
}

void LoginDialog::OnServerType()
{
    setServerFieldsEnabled(true);
    LoadSettings(false);
}

// Config.dat is GBK text: a character it cannot hold would come back as
// another one, and the connection would fail for no visible reason.
bool LoginDialog::settingsFitConfigFile()
{
    // Checks the fields in this order; the first one that fails is named and focused, and the rest
    // are not checked.
    const QList<std::pair<QLineEdit *, QString>> fields{{m_Form.server, QStringLiteral("服务器地址")},
                                                        {m_Form.database, QStringLiteral("默认数据库")},
                                                        {m_Form.user, QStringLiteral("数据库用户")},
                                                        {m_Form.serverPassword, QStringLiteral("数据库密码")}};
    for (const auto &[field, name] : fields) {
        if (!FitsGbk(field->text())) {
            ShowMessage(this, QStringLiteral("%1中有配置文件无法保存的字符，参数未保存！").arg(name), MessageTitle::Notice(),
                        MessageIcon::Error);
            field->setFocus();
            return false;
        }
    }
    return true;
}

QString LoginDialog::selectedType() const
{
    using namespace ConfigFile;
    // Returns empty when no radio is checked, which OnSaveSettings treats as nothing to save.
    if (m_Form.accessRadio->isChecked())
        return QString::fromLatin1(TypeAccess);
    if (m_Form.sqlServerRadio->isChecked())
        return QString::fromLatin1(TypeSqlServer);
    if (m_Form.sqliteRadio->isChecked())
        return QString::fromLatin1(TypeSQLite);
    if (m_Form.postgresqlRadio->isChecked())
        return QString::fromLatin1(TypePostgreSQL);
    return {};
}

void LoginDialog::OnSaveSettings()
{
    const QString type = selectedType();
    // The GBK check runs for every type, even a local one whose fields OnLocalType emptied.
    if (type.isEmpty() || !settingsFitConfigFile())
        return;
    // Server types save the address, database and user with the typed password; local types store
    // only the type.
    const bool saved = ConnectionSettings::IsServerType(type)
        ? ConnectionSettings::SaveServer(type, {m_Form.server->text(), m_Form.database->text(), m_Form.user->text()},
                                         m_Form.serverPassword->text())
        : ConnectionSettings::SaveType(type);
    if (!saved) {
        ShowMessage(this, ConfigFile::NotSavedMessage(QStringLiteral("参数")), MessageTitle::Notice(),
                    MessageIcon::Error);
        return;
    }
    ShowMessage(this, QStringLiteral("参数修改成功..."), MessageTitle::Notice(), MessageIcon::Warning);
}

void LoginDialog::OnLogin()
{
    m_Account = m_Form.account->text();
    m_Password = m_Form.password->text();
    if (m_Account.isEmpty() || m_Password.isEmpty()) {
        ShowMessage(this, QStringLiteral("用户名或密码不能为空..."), MessageTitle::Notice(), MessageIcon::Information);
        return;
    }
    // Unreachable shows nothing from here and keeps the dialog open, as Wrong does after its
    // message.
    switch (FindAccount(m_Conn, m_Account, m_Password)) {
    case AccountCheck::Found:
        m_LoginAccount = m_Account;
        // Tables and indexes are added before accept; a failure only warns, and the login is
        // accepted anyway.
        addMissingIndexes();
        accept();
        break;
    case AccountCheck::Wrong:
        ShowMessage(this, QStringLiteral("用户名或密码错误..."), MessageTitle::Notice(), MessageIcon::Error);
        break;
    case AccountCheck::Unreachable:
        break;
    }
}

// A depot made by an earlier version gets the history tables and indexes it lacks. It works
// without them, only slower, so the login goes on where they cannot be made,
// as on a store the account may only read and write rows in.
void LoginDialog::addMissingIndexes()
{
    // The index step runs even when the tables could not be made, and each failure gets its own
    // warning.
    if (!AddMissingTables(m_Conn)) {
        ShowMessage(this,
                    QStringLiteral("未能建立单据修改记录表（原因见上一条消息）。\n\n"
                                   "在建立之前，单据维护和提货管理无法保存修改。请联系数据库管理员。"),
                    MessageTitle::Notice(), MessageIcon::Warning);
    }
    if (AddMissingIndexes(m_Conn))
        return;
    ShowMessage(this,
                QStringLiteral("未能为运单编号建立索引（原因见上一条消息）。\n\n"
                               "仍可正常开票，但保存运单时查对编号会较慢。请联系数据库管理员。"),
                MessageTitle::Notice(), MessageIcon::Warning);
}
