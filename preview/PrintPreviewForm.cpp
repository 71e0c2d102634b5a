/*
 * Builds the preview window's controls: a fixed toolbar of seven actions between two etched lines,
 * and the page view below. Build lays them out in the units of a 316 × 180 layout. Place later
 * sets their real geometry over the client size and takes the toolbar's height from its size hint.
 * Each action carries its Id as its object name.
 */
#include "PrintPreviewForm.h"

#include "Artwork.h"
#include "DialogBuilder.h"
#include "PageView.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QToolBar>

namespace {

constexpr int DialogWidth = 316;
constexpr int DialogHeight = 180;
constexpr int FontPoints = 8;
constexpr int LinePixels = 2;
const QSize ButtonPicture(16, 16);

} // namespace

void PrintPreviewForm::Build(QDialog *dialog)
{
    DialogBuilder b(dialog, FontPoints, DialogWidth, DialogHeight);
    toolbar = b.place(new QToolBar, Toolbar, 0, 1, DialogWidth, 14);
    toolbar->setIconSize(ButtonPicture);
    toolbar->setFloatable(false);
    toolbar->setMovable(false);
    // The toolbar keeps the system's face over the window's own colour.
    toolbar->setPalette(QApplication::palette());
    toolbar->setAutoFillBackground(true);
    first = addButton(FirstPage, "preview_first", QStringLiteral("第一页"));
    previous = addButton(PreviousPage, "preview_previous", QStringLiteral("上一页"));
    goTo = addButton(GoToPage, "preview_goto", QStringLiteral("转到页面"));
    next = addButton(NextPage, "preview_next", QStringLiteral("下一页"));
    last = addButton(LastPage, "preview_last", QStringLiteral("最后一页"));
    close = addButton(ClosePreview, "preview_close", QStringLiteral("关闭预览"));
    print = addButton(PrintReport, "preview_print", QStringLiteral("打印"));
    topLine = b.etched(TopLine, 0, 0, DialogWidth, 1);
    toolbarLine = b.etched(ToolbarLine, 0, 15, DialogWidth - 1, 1);
    view = b.place(new PageView, 0, 0, 17, DialogWidth, DialogHeight - 17);
}

QAction *PrintPreviewForm::addButton(int id, const char *artwork, const QString &tip)
{
    // The artwork is loaded at twice the 16-pixel icon size.
    QAction *action = toolbar->addAction(QIcon(Artwork(QLatin1String(artwork), ButtonPicture * 2)), tip);
    action->setObjectName(QString::number(id));
    action->setToolTip(tip);
    return action;
}

void PrintPreviewForm::Place(QSize client)
{
    const int toolbarHeight = toolbar->sizeHint().height();
    toolbar->setGeometry(0, 0, client.width(), toolbarHeight);
    topLine->setGeometry(0, 0, client.width(), LinePixels);
    // The line and the toolbar both start at the top edge, so the line is raised to stay visible
    // above the toolbar.
    topLine->raise();
    toolbarLine->setGeometry(0, toolbarHeight, client.width(), LinePixels);
    // qMax keeps the view's height at 0 or more when the client area is shorter than the toolbar
    // and its line.
    view->setGeometry(0, toolbarHeight + LinePixels, client.width(),
                      qMax(client.height() - toolbarHeight - LinePixels, 0));
}
