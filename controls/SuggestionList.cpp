/*
 * Shows a combo box's entries as a frameless tooltip window under the box while the box keeps the
 * focus. Open clears the highlight, sizes and places the list and shows it. While the list is
 * shown, an application-wide event filter steers Up, Down, Enter and Escape typed in the box to
 * the list, and hides it on clicks elsewhere or when the box's window moves, resizes, hides or
 * deactivates. The filter is installed in showEvent and removed in hideEvent, so it exists exactly
 * while the list is visible.
 */
#include "SuggestionList.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>

SuggestionList::SuggestionList(QComboBox *box)
    : QListView(box)
    , m_Box(box)
{
    // A tooltip-type window is never activated, grabs nothing and keeps no
    // focus; as a child of the box it goes with it.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("suggestionList"));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Sharing the box's model and column makes the list's row numbers the box's entry indexes,
    // which choose relies on.
    setModel(box->model());
    setModelColumn(box->modelColumn());
    connect(this, &QListView::clicked, this, &SuggestionList::choose);
    // Typing on shows the list again, unfiltered, once it has entries.
    connect(box->lineEdit(), &QLineEdit::textEdited, this, &SuggestionList::Open);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { closeOnFocusLeaving(now); });
    // Removing rows or resetting the model can leave nothing to show, so the list closes then.
    connect(model(), &QAbstractItemModel::rowsRemoved, this, &SuggestionList::closeWhenEmpty);
    connect(model(), &QAbstractItemModel::modelReset, this, &SuggestionList::closeWhenEmpty);
}

void SuggestionList::Open()
{
    if (m_Box->count() == 0) {
        hide();
        return;
    }
    // With nothing highlighted, Enter before any Up or Down passes on to the window.
    setCurrentIndex(QModelIndex());
    clearSelection();
    scrollToTop();
    placeUnderBox();
    show();
}

void SuggestionList::placeUnderBox()
{
    // Example: 30 entries with maxVisibleItems 10 show 10 rows and a scroll bar; 3 entries show 3
    // rows and none. A maxVisibleItems below 1 still shows one row.
    const int rows = qMin(m_Box->count(), qMax(1, m_Box->maxVisibleItems()));
    const int frame = 2 * frameWidth();
    const int scrollBar = m_Box->count() > rows ? verticalScrollBar()->sizeHint().width() : 0;
    // The list is never narrower than the box, and wider when the longest entry needs it.
    const int width = qMax(m_Box->width(), sizeHintForColumn(modelColumn()) + frame + scrollBar);
    const int height = rows * sizeHintForRow(0) + frame;
    QPoint at = m_Box->mapToGlobal(QPoint(0, m_Box->height()));
    const QScreen *screen = m_Box->screen();
    // When the list would reach below the screen's free area it opens above the box instead.
    if (screen && at.y() + height > screen->availableGeometry().bottom())
        at.setY(m_Box->mapToGlobal(QPoint(0, 0)).y() - height);
    setGeometry(QRect(at, QSize(width, height)));
}

void SuggestionList::showEvent(QShowEvent *event)
{
    // While the list is open it watches every event, ahead of the window's
    // own filters, so that Enter and Escape reach it before the dialog.
    qApp->installEventFilter(this);
    QListView::showEvent(event);
}

void SuggestionList::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QListView::hideEvent(event);
}

bool SuggestionList::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Only keys sent to the box or its line edit are handled; returning true stops them there,
        // so neither the box nor the dialog sees them.
        return isPartOfBox(watched) && handleKey(static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A press reaches the window first, then the control under the mouse.
        if (watched->isWidgetType() && !isPartOfList(watched) && watched != m_Box->lineEdit())
            hide();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        if (watched == m_Box->window())
            hide();
        break;
    default: break;
    }
    // Every event is passed on, so only the keys above are ever swallowed.
    return QListView::eventFilter(watched, event);
}

bool SuggestionList::isPartOfBox(const QObject *object) const
{
    return object == m_Box || object == m_Box->lineEdit();
}

bool SuggestionList::isPartOfList(const QObject *object) const
{
    // Walking up the parents makes the list's viewport and scroll bar count as part of it.
    for (; object; object = object->parent()) {
        if (object == this)
            return true;
    }
    return false;
}

bool SuggestionList::handleKey(const QKeyEvent *key)
{
    switch (key->key()) {
    case Qt::Key_Down: moveHighlight(1); return true;
    case Qt::Key_Up: moveHighlight(-1); return true;
    case Qt::Key_Escape: hide(); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!currentIndex().isValid())
            return false; // Enter goes on to the window, which moves to the next field
        choose(currentIndex());
        return true;
    default: return false;
    }
}

void SuggestionList::moveHighlight(int step)
{
    const int last = model()->rowCount(rootIndex()) - 1;
    const QModelIndex current = currentIndex();
    // With no highlight, Down starts at the first entry and Up at the last; otherwise the step is
    // clamped at both ends and never wraps, so Up on row 0 stays on row 0.
    int row = step > 0 ? 0 : last;
    if (current.isValid())
        row = qBound(0, current.row() + step, last);
    setCurrentIndex(model()->index(row, modelColumn(), rootIndex()));
}

void SuggestionList::choose(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    hide();
    m_Box->setCurrentIndex(index.row());
}

void SuggestionList::closeOnFocusLeaving(QWidget *now)
{
    // Focus moving to the box or its line edit keeps the list open; focus anywhere else, or to no
    // widget, closes it.
    if (isVisible() && !isPartOfBox(now))
        hide();
}

void SuggestionList::closeWhenEmpty()
{
    if (model()->rowCount(rootIndex()) == 0)
        hide();
}
