/*
 * Free helpers for setting up windows: frame flags, centring, fixing a dialog's size and placing
 * it, chaining tab order and finding the first selected row of a view.
 */
#include "WindowSetup.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QScreen>
#include <QWidget>

Qt::WindowFlags DialogWindowFlags(bool withMinimizeButton)
{
    // CustomizeWindowHint turns off the default title-bar buttons, so only those listed here
    // appear; maximise never does.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (withMinimizeButton)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

void CentreOnScreen(QWidget *window, QWidget *parent)
{
    if (QScreen *screen = parent ? parent->screen() : QApplication::primaryScreen())
        window->move(screen->availableGeometry().center() - window->rect().center());
}

void SetUpDialog(QDialog *dialog, const QString &title, QWidget *parent, WindowPlace place)
{
    dialog->setWindowTitle(title);
    // The dialog keeps its current size and cannot be resized, so this runs after the form has
    // sized it.
    dialog->setFixedSize(dialog->size());
    if (place == WindowPlace::CentredOnScreen)
        CentreOnScreen(dialog, parent);
}

void SetTabOrder(const QList<QWidget *> &order)
{
    // Each widget is linked to the next; a list of fewer than two changes nothing.
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order.at(i), order.at(i + 1));
}

int FirstSelectedRow(const QAbstractItemView *view)
{
    int first = -1;
    // selectedRows counts only rows whose every column is selected, and they are not assumed to be
    // in order, so the smallest is kept.
    for (const QModelIndex &index : view->selectionModel()->selectedRows()) {
        if (first < 0 || index.row() < first)
            first = index.row();
    }
    return first;
}
