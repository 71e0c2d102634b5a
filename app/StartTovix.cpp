/*
 * Starts the program: the login first, then Qt's event loop until the main window quits.
 */
#include "StartTovix.h"

#include "MainWindow.h"

#include <QApplication>

int StartTovix()
{
    MainWindow mainWindow;
    if (!mainWindow.LogInAndShow())
        return 0;
    return QApplication::exec();
}
