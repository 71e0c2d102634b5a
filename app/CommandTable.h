#pragma once

#include <QList>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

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

inline constexpr int ExitCommand = 32822;
