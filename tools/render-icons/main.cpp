// Renders the program's icon into PNG files for the desktop's icon theme:
//     render-icons OUTPUT_DIR SIZE...
// writes OUTPUT_DIR/SIZExSIZE/apps/tovix.png for each size.

#include "Artwork.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // The offscreen platform lets the tool run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() < 3) {
        QTextStream(stderr) << "usage: render-icons OUTPUT_DIR SIZE...\n";
        return 2;
    }
    const QDir output(arguments.at(1));
    for (const QString &sizeText : arguments.mid(2)) {
        // A size that is not a number reads as 0, and the check below rejects it.
        const int size = sizeText.toInt();
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QPixmap icon = Artwork(QStringLiteral("tovix"), QSize(size, size));
        // Sizes already written stay on disk when a later one fails; the tool then exits with 1.
        if (size <= 0 || icon.isNull() || !output.mkpath(folder)
            || !icon.save(output.filePath(folder + QStringLiteral("/tovix.png")))) {
            QTextStream(stderr) << "render-icons: cannot write the " << sizeText << " pixel icon\n";
            return 1;
        }
    }
    return 0;
}
