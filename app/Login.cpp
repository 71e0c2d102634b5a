/*
 * Builds the login dialog with a builder, then checks the typed account and password against
 * TX_Admin over an AdoConn. A settings panel below an etched line is hidden by shrinking the
 * window. Opening the panel reloads the stored connection settings, and the radio buttons either
 * enable the server fields or clear and disable them. Saving writes the chosen type, plus the
 * server fields for server types, through ConnectionSettings. The constructor must build all
 * controls before it sets the tab order and collapses, since both read them.
 */
#include "Login.h"

#include "Artwork.h"
#include "ConfigFile.h"
#include "ConnectionSettings.h"
#include "DialogBuilder.h"
#include "EnterMovesFocus.h"
#include "MessageBox.h"
#include "SqlText.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Title of every message box this dialog shows.
const QString Title = QStringLiteral("提示：");

// Template size; the type group holds two rows of radio buttons, one more
// than the two types of old, so the panel below it sits 12 units lower.
constexpr int DialogWidth = 266;
constexpr int DialogHeight = 291;
constexpr int PanelShift = 12;

// Draws the title in bold white on the banner artwork, left-aligned and vertically centred. For
// 400 x 85 the font is 85 / 4 = 21 pixels high and the text starts 400 / 20 = 20 pixels in. A null
// picture is returned undrawn.
QPixmap bannerPicture(const QSize &size)
{
    QPixmap banner = Artwork(QStringLiteral("login_banner"), size);
    if (banner.isNull())
        return banner;
    QPainter painter(&banner);
    QFont font = painter.font();
    font.setPixelSize(size.height() / 4);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(size.width() / 20, 0, size.width(), size.height()), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("澄衡物流管理系统"));
    return banner;
}

} // namespace

CLogin::CLogin(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("澄衡物流管理系统－用户登陆"));
    DialogBuilder builder(this, 8, DialogWidth, DialogHeight);
    buildControls(builder);
    buildSettingsPanel(builder);
    setTabOrder();
    new EnterMovesFocus(this, {m_LoginButton});
    // Collapses last, because it measures the full size from the built controls; the panel starts
    // hidden.
    Collapse(true);
    m_AccountEdit->setFocus();
}

void CLogin::buildControls(DialogBuilder &b)
{
    // The 267 by 52 label scales the 400 by 85 picture to fit itself.
    QLabel *banner = b.label(QString(), 0, 0, 267, 52);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setScaledContents(true);
    banner->setPixmap(bannerPicture(QSize(400, 85)));

    b.group(QStringLiteral("帐号密码"), 6, 56, 254, 58);
    b.label(QStringLiteral("用户帐号："), 12, 72, 43, 8);
    m_AccountEdit = b.edit(1100, 55, 68, 65, 14);
    b.label(QStringLiteral("用户密码："), 12, 95, 43, 8);
    m_PasswordEdit = b.passwordEdit(1101, 55, 91, 65, 14);
    // At 1 wide and 42 high, this is an upright divider between the account fields and the text on
    // the right.
    b.etched(0, 127, 67, 1, 42);
    b.label(QStringLiteral("澄衡物流管理系统 3.0版"), 134, 70, 122, 8);
    b.label(QStringLiteral("货运部前台开票与结算"), 134, 84, 122, 8);
    b.label(QStringLiteral("技术支持：请联系系统管理员"), 134, 98, 122, 8);

    b.group(QString(), 6, 117, 254, 33);
    m_SettingsButton = b.button(1032, QStringLiteral("参数设置(&C)"), 12, 127, 61, 18);
    m_LoginButton = b.button(1, QStringLiteral("用户登陆(&L)"), 191, 127, 61, 18);
    m_LoginButton->setDefault(true);
    // This line, id 1099, marks where the window is cut when the settings panel is hidden.
    b.etched(1099, 3, 157, 260, 1);

    connect(m_SettingsButton, &QPushButton::clicked, this, &CLogin::OnToggleSettings);
    connect(m_LoginButton, &QPushButton::clicked, this, &CLogin::OnLogin);
}

void CLogin::buildSettingsPanel(DialogBuilder &b)
{
    // With PanelShift 12, the type group is 41 high and everything below it starts 12 lower; for
    // example, the settings group starts at 205.
    b.group(QStringLiteral("数据类型"), 5, 161, 254, 29 + PanelShift);
    m_AccessRadio = b.radio(1118, QStringLiteral("Microsoft Office Access"), 11, 174, 91, 10);
    m_SqlServerRadio = b.radio(1119, QStringLiteral("Microsoft SQL Server"), 109, 174, 83, 10);
    m_SQLiteRadio = b.radio(1120, QStringLiteral("SQLite"), 11, 174 + PanelShift, 91, 10);
    m_PostgreSQLRadio = b.radio(1121, QStringLiteral("PostgreSQL"), 109, 174 + PanelShift, 83, 10);

    const int y = PanelShift;
    b.group(QStringLiteral("参数设置"), 6, 193 + y, 254, 80);
    b.label(QStringLiteral("服务器地址："), 12, 209 + y, 50, 8);
    m_ServerEdit = b.edit(1033, 63, 205 + y, 66, 15);
    b.label(QStringLiteral("默认数据库："), 136, 209 + y, 50, 8);
    m_DatabaseEdit = b.edit(1036, 186, 205 + y, 66, 14);
    b.label(QStringLiteral("数据库用户："), 12, 232 + y, 50, 8);
    m_UserEdit = b.edit(1034, 63, 228 + y, 66, 14);
    b.label(QStringLiteral("数据库密码："), 136, 232 + y, 50, 8);
    m_ServerPasswordEdit = b.passwordEdit(1035, 186, 228 + y, 66, 14);
    m_SaveButton = b.button(1037, QStringLiteral("保存设置(&S)"), 102, 249 + y, 61, 18);

    // Access and SQLite clear and disable the server fields; SQL Server and PostgreSQL enable them
    // and reload their stored values.
    for (QRadioButton *local : {m_AccessRadio, m_SQLiteRadio})
        connect(local, &QRadioButton::clicked, this, &CLogin::OnLocalType);
    for (QRadioButton *server : {m_SqlServerRadio, m_PostgreSQLRadio})
        connect(server, &QRadioButton::clicked, this, &CLogin::OnServerType);
    connect(m_SaveButton, &QPushButton::clicked, this, &CLogin::OnSaveSettings);
}

void CLogin::setTabOrder()
{
    const QList<QWidget *> order{m_AccountEdit,  m_PasswordEdit,    m_LoginButton, m_SettingsButton,
                                 m_AccessRadio,  m_SqlServerRadio,  m_SQLiteRadio, m_PostgreSQLRadio,
                                 m_ServerEdit,   m_DatabaseEdit,    m_UserEdit,    m_ServerPasswordEdit,
                                 m_SaveButton};
    // Chains each widget to the next, so 13 widgets give 12 calls, ending at the save button.
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order.at(i), order.at(i + 1));
}

void CLogin::Collapse(bool hide)
{
    // A default QSize is empty, so the first call records the full size and a collapsed height
    // just below the child named "1099". Later calls only switch between the two fixed sizes.
    if (m_FullSize.isEmpty()) {
        m_FullSize = size();
        m_CollapsedHeight = findChild<QWidget *>(QStringLiteral("1099"))->geometry().bottom() + 1;
    }
    m_Collapsed = hide ? 1 : 0;
    setFixedSize(hide ? QSize(m_FullSize.width(), m_CollapsedHeight) : m_FullSize);
}

void CLogin::OnToggleSettings()
{
    // A value of 0 means the panel is showing, so a click hides it; otherwise the panel opens and
    // reloads from the stored settings.
    if (m_Collapsed == 0) {
        Collapse(true);
        return;
    }
    Collapse(false);
    LoadSettings(true);
}

void CLogin::LoadSettings(bool fromButton)
{
    using namespace ConfigFile;
    const QString stored = ConnectionSettings::StoredType();
    // From the settings button, the fields follow the stored type and the matching radio gets
    // checked. From a radio click, they follow the checked type. The password field gets the
    // placeholder text either way.
    const QString source = fromButton ? stored : selectedType();
    const ConnectionSettings::Server server = ConnectionSettings::LoadServer(source);
    m_ServerEdit->setText(server.address);
    m_DatabaseEdit->setText(server.database);
    m_UserEdit->setText(server.user);
    m_ServerPasswordEdit->setText(QString::fromLatin1(ConnectionSettings::PasswordPlaceholder));
    if (!fromButton)
        return;

    const QList<std::pair<const char *, QRadioButton *>> radios{{TypeAccess, m_AccessRadio},
                                                               {TypeSqlServer, m_SqlServerRadio},
                                                               {TypeSQLite, m_SQLiteRadio},
                                                               {TypePostgreSQL, m_PostgreSQLRadio}};
    // Only the radio matching the stored type is checked, and a stored type that matches none
    // leaves the radios as they were. A server type then reloads the same values through
    // OnServerType, while a local type clears the fields again.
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

void CLogin::setServerFieldsEnabled(bool enabled)
{
    for (QLineEdit *field : {m_ServerEdit, m_DatabaseEdit, m_UserEdit, m_ServerPasswordEdit})
        field->setEnabled(enabled);
}

void CLogin::OnLocalType()
{
    for (QLineEdit *field : {m_ServerEdit, m_DatabaseEdit, m_UserEdit, m_ServerPasswordEdit})
        field->clear();
    setServerFieldsEnabled(false);
}

void CLogin::OnServerType()
{
    setServerFieldsEnabled(true);
    LoadSettings(false);
}

// Maps the checked radio to its ConfigFile type name. With none checked the result is empty, which
// OnSaveSettings treats as nothing to save.
QString CLogin::selectedType() const
{
    using namespace ConfigFile;
    if (m_AccessRadio->isChecked())
        return QString::fromLatin1(TypeAccess);
    if (m_SqlServerRadio->isChecked())
        return QString::fromLatin1(TypeSqlServer);
    if (m_SQLiteRadio->isChecked())
        return QString::fromLatin1(TypeSQLite);
    if (m_PostgreSQLRadio->isChecked())
        return QString::fromLatin1(TypePostgreSQL);
    return {};
}

void CLogin::OnSaveSettings()
{
    const QString type = selectedType();
    if (type.isEmpty())
        return;
    // Server types save the address, database and user with the typed password; local types save
    // only the type name.
    const bool saved = ConnectionSettings::IsServerType(type)
        ? ConnectionSettings::SaveServer(type, {m_ServerEdit->text(), m_DatabaseEdit->text(), m_UserEdit->text()},
                                         m_ServerPasswordEdit->text())
        : ConnectionSettings::SaveType(type);
    if (!saved) {
        ShowMessage(this, QStringLiteral("无法写入配置文件 %1，参数未保存！").arg(ConfigFile::FilePath()), Title,
                    MessageIcon::Error);
        return;
    }
    ShowMessage(this, QStringLiteral("参数修改成功..."), Title, MessageIcon::Warning);
}

void CLogin::OnLogin()
{
    m_Account = m_AccountEdit->text();
    m_Password = m_PasswordEdit->text();
    // An empty account or password stops the login before any connection is made. A failed connect
    // returns silently here.
    if (m_Account.isEmpty() || m_Password.isEmpty()) {
        ShowMessage(this, QStringLiteral("用户名或密码不能为空..."), Title, MessageIcon::Information);
        return;
    }
    if (!m_Conn.ConnectDatabase())
        return;
    m_Sql = SqlFormat("SELECT * FROM TX_Admin where YHZH='%s' and YHMM='%s'", {m_Account, m_Password});
    // Closes the recordset and connection whatever the result, and accepts only if a row came
    // back. A failed query shows no message here; a query with no rows reports a wrong account or
    // password.
    const bool queried = m_Conn.m_RecordSet.Open(m_Sql, 1, ADODB::adOpenStatic, ADODB::adLockOptimistic);
    const bool found = queried && !m_Conn.m_RecordSet.IsEOF();
    m_Conn.m_RecordSet.Close();
    m_Conn.m_Connection.Close();
    if (found) {
        // m_LoginAccount is set only here, just before accept, so callers read it after exec
        // returns Accepted.
        m_LoginAccount = m_Account;
        accept();
    } else if (queried) {
        ShowMessage(this, QStringLiteral("用户名或密码错误..."), Title, MessageIcon::Error);
    }
}
