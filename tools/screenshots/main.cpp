// Renders the program's windows offscreen into PNG files, to look at them
// without a display. Start it in a depot folder (it reads Config.dat there):
//     screenshots [OUTPUT_DIR]
// Messages the windows would show go to standard error instead.

#include "AboutBox.h"
#include "ChineseLocale.h"
#include "ConfigFile.h"
#include "LoginDialog.h"
#include "LoginForm.h"
#include "MainWindow.h"
#include "PickupWindow.h"
#include "WaybillEntryWindow.h"
#include "WaybillMaintenanceWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

void save(QWidget &window, const QString &dir, const QString &name)
{
    window.show();
    QApplication::processEvents();
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    window.grab().save(path);
    QTextStream(stdout) << path << "\n";
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    UseChineseLocale(&app);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    if (!QFileInfo::exists(ConfigFile::FilePath())) {
        QTextStream(stderr) << "screenshots: no " << ConfigFile::FilePath()
                            << "; start it in a depot folder (tovix-setup init DIR makes one)\n";
        return 2;
    }

    LoginDialog login;
    save(login, dir, QStringLiteral("login"));
    QMetaObject::invokeMethod(login.findChild<QWidget *>(QString::number(LoginForm::SettingsButton)), "click");
    save(login, dir, QStringLiteral("login-settings"));

    AboutBox about;
    save(about, dir, QStringLiteral("about"));

    MainWindow mainWindow;
    mainWindow.LoadStatus(QStringLiteral("admin"));
    mainWindow.resize(1280, 800);
    save(mainWindow, dir, QStringLiteral("main"));

    WaybillEntryWindow waybill;
    save(waybill, dir, QStringLiteral("waybill"));

    WaybillMaintenanceWindow maintenance;
    save(maintenance, dir, QStringLiteral("maintenance"));
    PickupWindow pickup;
    save(pickup, dir, QStringLiteral("pickup"));
    return 0;
}
