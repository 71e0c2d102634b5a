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
    return [](QWidget *parent) -> QDialog * { return new Window(parent); };
}

MenuCommand separator()
{
    return {};
}

} // namespace

const QList<MenuPopup> &MainMenu()
{
    using M = OpenMode;
    static const QList<MenuPopup> menu{
        {QStringLiteral("系统维护(&S)"),
         {{32820, QStringLiteral("数据备份(&B)"), M::Modal, windowOf<BackupDialog>()},
          {32821, QStringLiteral("数据恢复(&R)"), M::Modal, windowOf<RestoreDialog>()},
          {32850, QStringLiteral("套打设置(&A)"), M::Modal, windowOf<FormAlignmentDialog>()},
          separator(),
          {ExitCommand, QStringLiteral("退出系统(&Q)"), M::Modal, {}}}},
        {QStringLiteral("基础数据(&B)"),
         {{32798, QStringLiteral("发往地点(&D)"), M::Modal, windowOf<DestinationsDialog>()},
          {32834, QStringLiteral("规格名称(&N)"), M::Modal, windowOf<GoodsNamesDialog>()},
          {32835, QStringLiteral("付款方式(&P)"), M::Modal, windowOf<PaymentMethodsDialog>()},
          {32842, QStringLiteral("取货状态(&T)"), M::Modal, windowOf<PickupStatesDialog>()},
          {32836, QStringLiteral("公司资料(&C)"), M::Modal, windowOf<CompanyDialog>()},
          separator(),
          {32837, QStringLiteral("用户管理(&U)"), M::Modal, windowOf<AccountsDialog>()},
          {32800, QStringLiteral("客户资料(&G)"), M::Modal, windowOf<CustomersDialog>()}}},
        {QStringLiteral("开单管理(&R)"),
         {{32784, QStringLiteral("销售开票(&P)"), M::Modeless, windowOf<WaybillEntryWindow>()},
          {32795, QStringLiteral("货物清单(&O)"), M::Modeless, windowOf<GoodsListWindow>()},
          separator(),
          {32806, QStringLiteral("单据维护(&M)"), M::Modeless, windowOf<WaybillMaintenanceWindow>()},
          {32839, QStringLiteral("提货管理(&T)"), M::Modeless, windowOf<PickupWindow>()}}},
        {QStringLiteral("软件帮助(&H)"),
         {{32818, QStringLiteral("关于澄衡物流(&A)"), M::Modal, windowOf<AboutBox>()}}},
    };
    return menu;
}

const QList<ToolbarButton> &MainToolbar()
{
    using M = OpenMode;
    static const QList<ToolbarButton> buttons{
        {1000, 32784, QStringLiteral("销售开票"), M::Modeless},
        {1058, 32795, QStringLiteral("货物清单"), M::Modeless},
        {1059, 32806, QStringLiteral("单据维护"), M::Modeless},
        {1060, 32839, QStringLiteral("提货管理"), M::Modeless},
        {1090, 32834, QStringLiteral("规格名称"), M::Modal},
        {1026, 32835, QStringLiteral("付款方式"), M::Modal},
        // The toolbar opens the backup window beside the main window, the menu modally.
        {1094, 32820, QStringLiteral("数据备份"), M::Modeless},
    };
    return buttons;
}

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
