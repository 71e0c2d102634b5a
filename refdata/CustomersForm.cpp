/*
 * Builds the customer dialog's controls with DialogBuilder in three bands. The search group holds
 * the two mode radios, a label, the search edit and the search button. The maintenance group holds
 * the name, telephone and address edits beside the add, change and delete buttons. The client
 * report list sits below both groups. Build then sets a single tab order running from the search
 * through the fields and buttons to the list.
 */
#include "CustomersForm.h"

#include "ClientStore.h"
#include "DialogBuilder.h"
#include "ReportList.h"
#include "WindowSetup.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int DialogWidth = 334;
constexpr int DialogHeight = 290;
constexpr int FontPoints = 8;

} // namespace

void CustomersForm::Build(QDialog *dialog)
{
    DialogBuilder b(dialog, FontPoints, DialogWidth, DialogHeight);
    buildSearch(b);
    buildFields(b);
    buildList(b);
    SetTabOrder({nameRadio, phoneRadio, searchText, searchButton, name, phone, address, addButton, changeButton,
                 deleteButton, list});
}

void CustomersForm::buildSearch(DialogBuilder &b)
{
    b.group(QStringLiteral("客户查询"), 7, 3, 250, 32);
    nameRadio = b.radio(NameRadio, QStringLiteral("姓名查询"), 17, 17, 48, 10);
    phoneRadio = b.radio(PhoneRadio, QStringLiteral("电话查询"), 71, 17, 48, 10);
    // The label keeps its own ID and pointer because CustomersDialog rewrites its text whenever a
    // search mode is clicked.
    searchLabel = b.label(QStringLiteral("客户姓名："), 137, 17, 41, 8, SearchLabel);
    searchText = b.edit(SearchEdit, 183, 14, 65, 14);
    // Of the three buttons drawn as default ones, Enter presses the search.
    searchButton = b.button(SearchButton, QStringLiteral("查询客户"), 271, 14, 56, 14);
    searchButton->setDefault(true);
    // An etched line one unit high spans the dialog between the search band and the maintenance
    // band.
    b.etched(0, 7, 42, 320, 1);
}

void CustomersForm::buildFields(DialogBuilder &b)
{
    b.group(QStringLiteral("资料维护"), 7, 46, 250, 62);
    b.label(QStringLiteral("客户姓名："), 17, 66, 41, 8);
    name = b.edit(NameEdit, 59, 63, 65, 14);
    b.label(QStringLiteral("联系电话："), 137, 65, 41, 8);
    phone = b.edit(PhoneEdit, 183, 62, 65, 14);
    b.label(QStringLiteral("联系地址："), 17, 89, 41, 8);
    address = b.edit(AddressEdit, 59, 85, 189, 14);
    addButton = b.button(AddButton, QStringLiteral("添加用户"), 271, 50, 56, 14);
    changeButton = b.button(ChangeButton, QStringLiteral("修改资料"), 271, 72, 56, 14);
    deleteButton = b.button(DeleteButton, QStringLiteral("删除客户"), 271, 94, 56, 14);
}

void CustomersForm::buildList(DialogBuilder &b)
{
    // The list is created with the client column table and handed to place, which positions it
    // under the given ID.
    list = b.place(new ReportList(ClientColumns()), ClientList, 7, 115, 320, 168);
}
