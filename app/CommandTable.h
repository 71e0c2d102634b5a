#pragma once

#include <QList>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

// The commands of the main window's menu (each QAction's objectName() is its
// id), in menu order.
namespace MenuId {
enum : int {
    Backup = 32820,
    Restore = 32821,
    FormAlignment = 32850,
    Exit = 32822,
    Destinations = 32798,
    GoodsNames = 32834,
    PayMethods = 32835,
    PickupStates = 32842,
    Company = 32836,
    Accounts = 32837,
    Customers = 32800,
    WaybillEntry = 32784,
    GoodsList = 32795,
    WaybillMaintenance = 32806,
    Pickup = 32839,
    About = 32818,
};
} // namespace MenuId

// The main window's toolbar buttons (each button's objectName() is its id),
// left to right.
namespace ToolbarId {
enum : int {
    WaybillEntry = 1000,
    GoodsList = 1058,
    WaybillMaintenance = 1059,
    Pickup = 1060,
    GoodsNames = 1090,
    PayMethods = 1026,
    Backup = 1094,
};
} // namespace ToolbarId

// The commands of the main window's menu and toolbar and the window each opens.
enum class OpenMode { Modal, Modeless };

using WindowFactory = std::function<QDialog *(QWidget *parent)>;

struct MenuCommand {
    int id = 0;           // 0: a separator
    QString caption;
    OpenMode mode = OpenMode::Modal;
    WindowFactory open;   // empty while that window is not available
};

struct MenuPopup {
    QString caption;
    QList<MenuCommand> commands;
};

// Menu 142, in order.
const QList<MenuPopup> &MainMenu();

// The command a toolbar button sends, and its caption under the button.
struct ToolbarButton {
    int id;
    int commandId;
    QString caption;
    OpenMode mode;
};
const QList<ToolbarButton> &MainToolbar();

// The command with that id, or nullptr.
const MenuCommand *FindCommand(int commandId);
