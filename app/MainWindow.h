#pragma once

#include "CommandTable.h"
#include "DatabaseConnection.h"
#include "ResizeControl.h"
#include "WindowCascade.h"

#include <QMainWindow>
#include <QString>

class QLabel;

// The main window: the menu of every command, the toolbar strip over the
// background picture, and a status bar naming the company and the user.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Runs the login; after a successful one reads the company and user
    // names, shows the window maximised and returns true. Returns false,
    // showing nothing, when the login was not completed.
    bool LogInAndShow();

    // Fills the status bar and the shared names for the account that logged in.
    void LoadStatus(const QString &account);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs a command of the menu or the toolbar.
    void OnCommand(int commandId, OpenMode mode);

    void buildMenu();
    void buildStatusBar();
    void alignStatusParts();

    QString m_CorpText;
    QString m_UserText;
    QLabel *m_CorpPart = nullptr;
    QLabel *m_UserPart = nullptr;
    ResizeControl m_Resize;
    WindowCascade m_Cascade;
    DatabaseConnection m_Conn;
};
