#include "Artwork.h"
#include "MessageBox.h"
#include "StartTovix.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tovix"));
    QApplication::setWindowIcon(QIcon(Artwork(QStringLiteral("tovix"), QSize(64, 64))));
    InstallMessageBox();
    return StartTovix();
}
