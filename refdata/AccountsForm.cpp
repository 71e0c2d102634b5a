/*
 * Lays out the account window's controls in the units of a 336 × 111 layout with an 8-point font.
 * The account list is on the left, a group of three labelled fields on the right, and the three
 * buttons along the bottom.
 */
#include "AccountsForm.h"

#include "AccountStore.h"
#include "DialogBuilder.h"
#include "ReportList.h"
#include "WindowSetup.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int DialogWidth = 336;
constexpr int DialogHeight = 111;
constexpr int FontPoints = 8;

} // namespace

void AccountsForm::Build(QDialog *dialog)
{
    DialogBuilder b(dialog, FontPoints, DialogWidth, DialogHeight);
    list = b.place(new ReportList(AccountColumns()), AccountList, 7, 7, 187, 75);
    b.group(QStringLiteral("用户资料"), 201, 3, 128, 79);
    b.label(QStringLiteral("用户帐号："), 211, 18, 41, 8);
    account = b.edit(AccountEdit, 255, 14, 65, 14);
    b.label(QStringLiteral("用户密码："), 211, 42, 41, 8);
    password = b.passwordEdit(PasswordEdit, 255, 38, 65, 14);
    b.label(QStringLiteral("用户姓名："), 211, 64, 41, 8);
    name = b.edit(NameEdit, 255, 60, 65, 14);
    addButton = b.button(AddButton, QStringLiteral("添加用户"), 135, 90, 50, 14);
    // As the default button, Add takes Enter unless the password field's filter handles it first.
    addButton->setDefault(true);
    changeButton = b.button(ChangeButton, QStringLiteral("修改资料"), 207, 90, 50, 14);
    deleteButton = b.button(DeleteButton, QStringLiteral("删除用户"), 279, 90, 50, 14);
    // Tab runs from the list through the three fields to the buttons, left to right.
    SetTabOrder({list, account, password, name, addButton, changeButton, deleteButton});
}
