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

// Finishes a window whose form is built: gives it its title, keeps it at the
// size the form gave it and centres it on its parent's screen.
void SetUpDialog(QDialog *dialog, const QString &title, QWidget *parent);

// Tab moves through the controls in the order given.
void SetTabOrder(const QList<QWidget *> &order);

// The topmost selected row of a list, or -1.
int FirstSelectedRow(const QAbstractItemView *view);
