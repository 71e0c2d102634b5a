/*
 * Lays out the company dialog through DialogBuilder at a fixed size and font size. Three labelled
 * line edits stand in a column, with the save and close buttons on one row below them. Save is the
 * default button, so Enter saves, and the tab order runs down the fields and then across the
 * buttons.
 */
#include "CompanyForm.h"

#include "DialogBuilder.h"
#include "WindowSetup.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int DialogWidth = 223;
constexpr int DialogHeight = 108;
constexpr int FontPoints = 8;

} // namespace

void CompanyForm::Build(QDialog *dialog)
{
    DialogBuilder b(dialog, FontPoints, DialogWidth, DialogHeight);
    b.label(QStringLiteral("公司名称:"), 7, 9, 36, 8);
    name = b.edit(NameEdit, 46, 7, 170, 14);
    b.label(QStringLiteral("联系电话:"), 7, 34, 36, 8);
    phone = b.edit(PhoneEdit, 46, 30, 170, 14);
    b.label(QStringLiteral("公司地址:"), 7, 59, 36, 8);
    address = b.edit(AddressEdit, 46, 56, 170, 14);
    saveButton = b.button(SaveButton, QStringLiteral("保存(&S)"), 49, 79, 50, 14);
    saveButton->setDefault(true);
    closeButton = b.button(CloseButton, QStringLiteral("关闭(&C)"), 123, 79, 50, 14);
    SetTabOrder({name, phone, address, saveButton, closeButton});
}
