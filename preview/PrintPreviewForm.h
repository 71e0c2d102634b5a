#pragma once

#include <QSize>

class PageView;
class QAction;
class QDialog;
class QFrame;
class QToolBar;

// The controls of the print preview window: the page toolbar
// between two etched lines, and the page view filling the rest.
struct PrintPreviewForm {
    enum Id : int {
        ToolbarLine = 1115,
        TopLine = 1116,
        Toolbar = 59392,
        FirstPage = 32823,
        PreviousPage = 32824,
        GoToPage = 32830,
        NextPage = 32827,
        LastPage = 32831,
        ClosePreview = 32828,
        PrintReport = 32829,
    };

    QFrame *topLine = nullptr;
    QFrame *toolbarLine = nullptr;
    QToolBar *toolbar = nullptr;
    QAction *first = nullptr;
    QAction *previous = nullptr;
    QAction *goTo = nullptr;
    QAction *next = nullptr;
    QAction *last = nullptr;
    QAction *close = nullptr;
    QAction *print = nullptr;
    PageView *view = nullptr;

    void Build(QDialog *dialog);
    // Lines and toolbar across the top, the page view below, over client.
    void Place(QSize client);

private:
    QAction *addButton(int id, const char *artwork, const QString &tip);
};
