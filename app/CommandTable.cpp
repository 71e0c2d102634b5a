/*
 * Holds the main window's menu and toolbar as static tables, which are built once on first use and
 * kept for the program's lifetime. Each menu command pairs an id and a caption with an open mode
 * and a factory that creates its window under a given parent. Toolbar buttons only name a menu
 * command id and carry their own mode. FindCommand searches the menu table, so a toolbar button
 * reaches its window through the menu entry with the same id.
 */
#include "CommandTable.h"

#include "AboutBox.h"
#include "AccountsDialog.h"
#include "BackupDialog.h"
#include "CompanyDialog.h"
#include "CustomersDialog.h"
#include "DestinationsDialog.h"
#include "FormAlignmentDialog.h"
#include "GoodsListWindow.h"
#include "GoodsNamesDialog.h"
#include "PaymentMethodsDialog.h"
#include "PickupStatesDialog.h"
#include "PickupWindow.h"
#include "RestoreDialog.h"
#include "WaybillEntryWindow.h"
#include "WaybillMaintenanceWindow.h"

namespace {

template <typename Window>
WindowFactory windowOf()
{
    // Returns a new window of that type with the given parent, so Qt's parent ownership applies;
    // nothing here keeps the pointer.
    return [](QWidget *parent) -> QDialog * { return new Window(parent); };
}

MenuCommand separator()
{
    // A default command, with id 0 and an empty factory, which the header marks as a separator.
    return {};
}

} // namespace

const QList<MenuPopup> &MainMenu()
{
    using M = OpenMode;
    // Exit is the one real command with no factory, so nothing in this table opens a window for
    // it.
    static const QList<MenuPopup> menu{
        {QStringLiteral("系统维护(&S)"),
         {{MenuId::Backup, QStringLiteral("数据备份(&B)"), M::Modal, windowOf<BackupDialog>()},
          {MenuId::Restore, QStringLiteral("数据恢复(&R)"), M::Modal, windowOf<RestoreDialog>()},
          {MenuId::FormAlignment, QStringLiteral("套打设置(&A)"), M::Modal, windowOf<FormAlignmentDialog>()},
          separator(),
          {MenuId::Exit, QStringLiteral("退出系统(&Q)"), M::Modal, {}}}},
        {QStringLiteral("基础数据(&B)"),
         {{MenuId::Destinations, QStringLiteral("发往地点(&D)"), M::Modal, windowOf<DestinationsDialog>()},
          {MenuId::GoodsNames, QStringLiteral("规格名称(&N)"), M::Modal, windowOf<GoodsNamesDialog>()},
          {MenuId::PayMethods, QStringLiteral("付款方式(&P)"), M::Modal, windowOf<PaymentMethodsDialog>()},
          {MenuId::PickupStates, QStringLiteral("取货状态(&T)"), M::Modal, windowOf<PickupStatesDialog>()},
          {MenuId::Company, QStringLiteral("公司资料(&C)"), M::Modal, windowOf<CompanyDialog>()},
          separator(),
          {MenuId::Accounts, QStringLiteral("用户管理(&U)"), M::Modal, windowOf<AccountsDialog>()},
          {MenuId::Customers, QStringLiteral("客户资料(&G)"), M::Modal, windowOf<CustomersDialog>()}}},
        {QStringLiteral("开单管理(&R)"),
         {{MenuId::WaybillEntry, QStringLiteral("销售开票(&P)"), M::Modeless, windowOf<WaybillEntryWindow>()},
          {MenuId::GoodsList, QStringLiteral("货物清单(&O)"), M::Modeless, windowOf<GoodsListWindow>()},
          separator(),
          {MenuId::WaybillMaintenance, QStringLiteral("单据维护(&M)"), M::Modeless, windowOf<WaybillMaintenanceWindow>()},
          {MenuId::Pickup, QStringLiteral("提货管理(&T)"), M::Modeless, windowOf<PickupWindow>()}}},
        {QStringLiteral("软件帮助(&H)"),
         {{MenuId::About, QStringLiteral("关于澄衡物流(&A)"), M::Modal, windowOf<AboutBox>()}}},
    };
    return menu;
}

const QList<ToolbarButton> &MainToolbar()
{
    using M = OpenMode;
    // Every button's command id appears in the menu, so FindCommand finds each one.
    static const QList<ToolbarButton> buttons{
        {ToolbarId::WaybillEntry, MenuId::WaybillEntry, QStringLiteral("销售开票"), M::Modeless},
        {ToolbarId::GoodsList, MenuId::GoodsList, QStringLiteral("货物清单"), M::Modeless},
        {ToolbarId::WaybillMaintenance, MenuId::WaybillMaintenance, QStringLiteral("单据维护"), M::Modeless},
        {ToolbarId::Pickup, MenuId::Pickup, QStringLiteral("提货管理"), M::Modeless},
        {ToolbarId::GoodsNames, MenuId::GoodsNames, QStringLiteral("规格名称"), M::Modal},
        {ToolbarId::PayMethods, MenuId::PayMethods, QStringLiteral("付款方式"), M::Modal},
        // The toolbar opens the backup window beside the main window, the menu modally.
        {ToolbarId::Backup, MenuId::Backup, QStringLiteral("数据备份"), M::Modeless},
    };
    return buttons;
}

// Searches every popup in menu order. The pointer stays valid because the table is static. An id
// of 0 matches the first separator.
const MenuCommand *FindCommand(int commandId)
{
    for (const MenuPopup &popup : MainMenu()) {
        for (const MenuCommand &command : popup.commands) {
            if (command.id == commandId)
                return &command;
        }
    }
    return nullptr;
}
