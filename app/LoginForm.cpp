/*
 * Lays out the login window's controls on a dialog and keeps pointers to them for the dialog
 * class. It builds the account part (banner, fields and buttons), then the settings panel
 * (database types and server fields), then the tab order. The etched line kept as panelLine marks
 * where the account part ends.
 */
#include "LoginForm.h"

#include "Artwork.h"
#include "DialogBuilder.h"
#include "WindowSetup.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Template size; the type group holds two rows of radio buttons, one more
// than the two types of old, so the panel below it sits 12 units lower.
constexpr int DialogWidth = 266;
constexpr int DialogHeight = 291;
// Point size of the dialog font, passed to the builder.
constexpr int FontPoints = 8;
constexpr int PanelShift = 12;
constexpr int RadioWidth = 91;

// Draws the title in bold white on the banner artwork. For 400 x 85 the font is 85 / 4 = 21 pixels
// high and the text starts 400 / 20 = 20 pixels from the left. A null picture is returned undrawn.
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

void LoginForm::Build(QDialog *dialog)
{
    DialogBuilder b(dialog, FontPoints, DialogWidth, DialogHeight);
    buildAccountPart(b);
    buildSettingsPanel(b);
    // Tab order comes last, since it links widgets from both parts.
    setTabOrder();
}

void LoginForm::buildAccountPart(DialogBuilder &b)
{
    // The 267 by 52 label scales the 400 by 85 picture to fit itself.
    banner = b.label(QString(), 0, 0, 267, 52);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setScaledContents(true);
    banner->setPixmap(bannerPicture(QSize(400, 85)));

    b.group(QStringLiteral("帐号密码"), 6, 56, 254, 58);
    b.label(QStringLiteral("用户帐号："), 12, 72, 43, 8);
    account = b.edit(AccountEdit, 55, 68, 65, 14);
    b.label(QStringLiteral("用户密码："), 12, 95, 43, 8);
    password = b.passwordEdit(PasswordEdit, 55, 91, 65, 14);
    // With id 0 and a size of 1 wide by 42 high, this is an upright divider between the account
    // fields and the text to the right.
    b.etched(0, 127, 67, 1, 42);
    b.label(QStringLiteral("澄衡物流管理系统 3.0版"), 134, 70, 122, 8);
    b.label(QStringLiteral("货运部前台开票与结算"), 134, 84, 122, 8);
    b.label(QStringLiteral("技术支持：请联系系统管理员"), 134, 98, 122, 8);

    b.group(QString(), 6, 117, 254, 33);
    settingsButton = b.button(SettingsButton, QStringLiteral("参数设置(&C)"), 12, 127, 61, 18);
    loginButton = b.button(LoginButton, QStringLiteral("用户登陆(&L)"), 191, 127, 61, 18);
    loginButton->setDefault(true);
    // Kept so the dialog can cut its height just below this line when the panel is hidden.
    panelLine = b.etched(PanelLine, 3, 157, 260, 1);
}

void LoginForm::buildSettingsPanel(DialogBuilder &b)
{
    b.group(QStringLiteral("数据类型"), 5, 161, 254, 29 + PanelShift);
    accessRadio = b.radio(AccessRadio, QStringLiteral("Microsoft Office Access"), 11, 174, RadioWidth, 10);
    // The right column is as wide as the left: the Chinese face draws the
    // Latin names wider than the template's font did.
    sqlServerRadio = b.radio(SqlServerRadio, QStringLiteral("Microsoft SQL Server"), 109, 174, RadioWidth, 10);
    sqliteRadio = b.radio(SQLiteRadio, QStringLiteral("SQLite"), 11, 174 + PanelShift, RadioWidth, 10);
    postgresqlRadio = b.radio(PostgreSQLRadio, QStringLiteral("PostgreSQL"), 109, 174 + PanelShift, RadioWidth, 10);

    // PanelShift moves the settings group and its fields 12 units down, below the 41-high type
    // group; for example, the group moves from 193 to 205.
    const int y = PanelShift;
    b.group(QStringLiteral("参数设置"), 6, 193 + y, 254, 80);
    b.label(QStringLiteral("服务器地址："), 12, 209 + y, 50, 8);
    server = b.edit(ServerEdit, 63, 205 + y, 66, 15);
    b.label(QStringLiteral("默认数据库："), 136, 209 + y, 50, 8);
    database = b.edit(DatabaseEdit, 186, 205 + y, 66, 14);
    b.label(QStringLiteral("数据库用户："), 12, 232 + y, 50, 8);
    user = b.edit(UserEdit, 63, 228 + y, 66, 14);
    b.label(QStringLiteral("数据库密码："), 136, 232 + y, 50, 8);
    serverPassword = b.passwordEdit(ServerPasswordEdit, 186, 228 + y, 66, 14);
    saveButton = b.button(SaveButton, QStringLiteral("保存设置(&S)"), 102, 249 + y, 61, 18);
}

void LoginForm::setTabOrder()
{
    // Runs from the account fields to the login button and then through the panel, so the settings
    // button comes after the login button.
    SetTabOrder({account, password, loginButton, settingsButton, accessRadio, sqlServerRadio, sqliteRadio,
                 postgresqlRadio, server, database, user, serverPassword, saveButton});
}
