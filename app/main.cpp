#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTextStream(stdout) << "Tovix: the depot is ready; the login window is not built yet.\n";
    return 0;
}
