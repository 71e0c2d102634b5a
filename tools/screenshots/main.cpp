// Renders the program's windows offscreen into PNG files, to look at them
// without a display: screenshots [OUTPUT_DIR]

#include "Chengheng.h"
#include "DocPrint.h"
#include "Login.h"
#include "TovixDlg.h"

#include <QApplication>
#include <QDir>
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
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    CLogin login;
    save(login, dir, QStringLiteral("login"));
    QMetaObject::invokeMethod(login.findChild<QWidget *>(QStringLiteral("1032")), "click");
    save(login, dir, QStringLiteral("login-settings"));

    CChengheng about;
    save(about, dir, QStringLiteral("about"));

    CTovixDlg mainWindow;
    mainWindow.LoadStatus(QStringLiteral("admin"));
    mainWindow.resize(1280, 800);
    save(mainWindow, dir, QStringLiteral("main"));

    CDocPrint waybill;
    save(waybill, dir, QStringLiteral("waybill"));
    return 0;
}
