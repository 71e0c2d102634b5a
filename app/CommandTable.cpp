#include "CommandTable.h"

#include "Admin.h"
#include "Backup.h"
#include "Chengheng.h"
#include "Client.h"
#include "Corp.h"
#include "DocManage.h"
#include "DocPrint.h"
#include "GoodsList.h"
#include "Pay.h"
#include "PrintSetup.h"
#include "Restore.h"
#include "Site.h"
#include "Spec.h"
#include "Take.h"
#include "TakeGoods.h"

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
         {{32820, QStringLiteral("数据备份(&B)"), M::Modal, windowOf<CBackup>()},
          {32821, QStringLiteral("数据恢复(&R)"), M::Modal, windowOf<CRestore>()},
          {32850, QStringLiteral("套打设置(&A)"), M::Modal, windowOf<CPrintSetup>()},
          separator(),
          {ExitCommand, QStringLiteral("退出系统(&Q)"), M::Modal, {}}}},
        {QStringLiteral("基础数据(&B)"),
         {{32798, QStringLiteral("发往地点(&D)"), M::Modal, windowOf<CSite>()},
          {32834, QStringLiteral("规格名称(&N)"), M::Modal, windowOf<CSpec>()},
          {32835, QStringLiteral("付款方式(&P)"), M::Modal, windowOf<CPay>()},
          {32842, QStringLiteral("取货状态(&T)"), M::Modal, windowOf<CTake>()},
          {32836, QStringLiteral("公司资料(&C)"), M::Modal, windowOf<CCorp>()},
          separator(),
          {32837, QStringLiteral("用户管理(&U)"), M::Modal, windowOf<CAdmin>()},
          {32800, QStringLiteral("客户资料(&G)"), M::Modal, windowOf<CClient>()}}},
        {QStringLiteral("开单管理(&R)"),
         {{32784, QStringLiteral("销售开票(&P)"), M::Modeless, windowOf<CDocPrint>()},
          {32795, QStringLiteral("货物清单(&O)"), M::Modeless, windowOf<CGoodsList>()},
          separator(),
          {32806, QStringLiteral("单据维护(&M)"), M::Modeless, windowOf<CDocManage>()},
          {32839, QStringLiteral("提货管理(&T)"), M::Modeless, windowOf<CTakeGoods>()}}},
        {QStringLiteral("软件帮助(&H)"),
         {{32818, QStringLiteral("关于澄衡物流(&A)"), M::Modal, windowOf<CChengheng>()}}},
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
