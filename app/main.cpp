/*
 * Program entry: answers --version on standard output before QApplication exists. Otherwise it
 * sets the application's name, version, icon, Chinese locale and message box, moves into the depot
 * folder and runs the program. If it cannot move into the depot folder, the process ends with exit
 * code 1.
 */
#include "Artwork.h"
#include "ChineseLocale.h"
#include "DepotFolder.h"
#include "MessageBox.h"
#include "StartTovix.h"
#include "Version.h"

#include <QApplication>
#include <QIcon>
#include <QTextStream>

namespace {

// Answered before any window system is reached, so that it works anywhere.
bool asksForVersion(int argc, char *argv[])
{
    // argv[0] is the program itself and is skipped; any later argument equal to --version counts.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--version") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    if (asksForVersion(argc, argv)) {
        QTextStream(stdout) << "tovix " << TOVIX_VERSION << '\n';
        return 0;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovix"));
    QApplication::setApplicationVersion(QLatin1String(TOVIX_VERSION));
    QApplication::setWindowIcon(QIcon(Artwork(QStringLiteral("tovix"), QSize(64, 64))));
    UseChineseLocale(&app);
    InstallMessageBox();
    if (!EnterDepotFolder())
        return 1;
    return StartTovix();
}
