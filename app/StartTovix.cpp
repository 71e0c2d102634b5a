#include "StartTovix.h"

#include "TovixDlg.h"

#include <QApplication>

int StartTovix()
{
    CTovixDlg mainWindow;
    if (!mainWindow.OnInitDialog())
        return 0;
    return QApplication::exec();
}
