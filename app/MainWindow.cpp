#include "MainWindow.h"

#include "Accounts.h"
#include "Artwork.h"
#include "Company.h"
#include "DialogFont.h"
#include "LoginDialog.h"
#include "ToolbarStrip.h"
#include "TovixApp.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QResizeEvent>
#include <QStatusBar>

namespace {

// Right edges of the first two status bar parts, in pixels.
constexpr int CorpPartRight = 250;
constexpr int UserPartRight = 600;

QLabel *statusPart(const QString &name, int width)
{
    auto *part = new QLabel;
    part->setObjectName(name);
    part->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (width > 0)
        part->setFixedWidth(width);
    return part;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("澄衡物流管理系统 Ver3.0"));
    setWindowIcon(QIcon(Artwork(QStringLiteral("tovix"), QSize(64, 64))));
    setFont(DialogFont(9));
    buildMenu();
    buildStatusBar();
    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("102"));
    BuildToolbarStrip(client, m_Resize, [this](int commandId, OpenMode mode) { OnCommand(commandId, mode); });
    setCentralWidget(client);
    client->installEventFilter(this);
    resize(client->size());
}

bool MainWindow::LogInAndShow()
{
    LoginDialog login;
    if (login.exec() != QDialog::Accepted)
        return false;
    LoadStatus(login.LoginAccount());
    showMaximized();
    return true;
}

void MainWindow::buildMenu()
{
    for (const MenuPopup &popup : MainMenu()) {
        QMenu *menu = menuBar()->addMenu(popup.caption);
        for (const MenuCommand &command : popup.commands) {
            if (command.id == 0) {
                menu->addSeparator();
                continue;
            }
            QAction *action = menu->addAction(command.caption);
            action->setObjectName(QString::number(command.id));
            const int id = command.id;
            const OpenMode mode = command.mode;
            action->setEnabled(command.open || id == MenuId::Exit);
            connect(action, &QAction::triggered, this, [this, id, mode] { OnCommand(id, mode); });
        }
    }
}

void MainWindow::buildStatusBar()
{
    m_CorpPart = statusPart(QStringLiteral("statusCorp"), CorpPartRight);
    m_UserPart = statusPart(QStringLiteral("statusUser"), UserPartRight - CorpPartRight);
    statusBar()->addWidget(m_CorpPart);
    statusBar()->addWidget(m_UserPart);
    statusBar()->addWidget(statusPart(QStringLiteral("statusRest"), 0), 1);
    statusBar()->installEventFilter(this);
    connect(&TheApp(), &TovixApp::CorpNameChanged, this, [this](const QString &name) {
        m_CorpText = name;
        m_CorpPart->setText(name);
    });
}

// The status bar keeps margins and spacing of its own between the parts;
// their widths make up for them, so that the parts end at the fixed edges.
void MainWindow::alignStatusParts()
{
    m_CorpPart->setFixedWidth(CorpPartRight - m_CorpPart->x());
    m_UserPart->setFixedWidth(UserPartRight - m_UserPart->x());
}

void MainWindow::LoadStatus(const QString &account)
{
    TheApp().SetCorpName(CompanyName(m_Conn));

    const QString userName = UserName(m_Conn, account);
    TheApp().m_CurrentUser = userName;
    TheApp().m_CurrentAccount = account;
    m_UserText = QStringLiteral("当前用户：") + userName;
    m_UserPart->setText(m_UserText);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        const QSize size = static_cast<QResizeEvent *>(event)->size();
        m_Resize.OnSize(size.width(), size.height());
    }
    // The status bar's layout has placed the parts when these reach the filter.
    if (watched == statusBar() && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        alignStatusParts();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The open windows close first, so that each may ask about unsaved work;
    // one that stays open keeps the program running.
    for (QDialog *window : findChildren<QDialog *>(Qt::FindDirectChildrenOnly)) {
        if (window->isVisible() && !window->close()) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
    QApplication::quit();
}

void MainWindow::OnCommand(int commandId, OpenMode mode)
{
    if (commandId == MenuId::Exit) {
        close();
        return;
    }
    const MenuCommand *command = FindCommand(commandId);
    if (!command || !command->open)
        return;
    QDialog *window = command->open(this);
    if (mode == OpenMode::Modal) {
        window->exec();
        delete window;
        return;
    }
    // Each modeless command opens a window of its own; it is freed when closed.
    window->setAttribute(Qt::WA_DeleteOnClose);
    m_Cascade.Place(window);
    window->show();
}
