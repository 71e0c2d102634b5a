#pragma once

#include <QList>
#include <Qt>

class QAbstractItemView;
class QDialog;
class QString;
class QWidget;

// Chores every window does the same way.

// The frame of a program window: title bar with system menu and close
// button, and a minimise button when asked for.
Qt::WindowFlags DialogWindowFlags(bool withMinimizeButton);

// Puts the window in the middle of its parent's screen (or the primary one).
void CentreOnScreen(QWidget *window, QWidget *parent);

// Where a window opens.
enum class WindowPlace {
    // In the middle of its parent's screen (or the primary one).
    CentredOnScreen,
    // Where a dialog opens unless moved: over its parent, or in the middle
    // of the screen without one.
    OverParent,
};

// Finishes a window whose form is built: gives it its title, keeps it at the
// size the form gave it and puts it in its place.
void SetUpDialog(QDialog *dialog, const QString &title, QWidget *parent,
                 WindowPlace place = WindowPlace::CentredOnScreen);

// Tab moves through the controls in the order given.
void SetTabOrder(const QList<QWidget *> &order);

// The topmost selected row of a list, or -1.
int FirstSelectedRow(const QAbstractItemView *view);
