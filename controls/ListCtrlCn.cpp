/*
 * A table view over a ListCtrlModel that works as a report list: one fixed row height, whole rows
 * selected, no editing in place, and header clicks that sort the model and set the header's arrow.
 * Row and cell calls pass straight to the model. The list itself keeps the colours new rows start
 * with and the sort state. Mouse and key handlers turn clicks and key moves into row signals, with
 * -1 when no row is hit.
 */
#include "ListCtrlCn.h"

#include "DialogFont.h"
#include "HeaderCtrlCn.h"
#include "ListCtrlModel.h"
#include "ListRowDelegate.h"
#include "WindowSetup.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// The rows' font: 12 pixels high, whatever the dialog's font.
QFont rowFont()
{
    // The pixel size replaces the 9 points, so the rows keep 12-pixel text at any screen dpi.
    QFont font = DialogFont(9);
    font.setPixelSize(12);
    return font;
}

constexpr int MinimumRowHeight = 14;

// A number of count digits as wide as the font draws any.
QString widestNumber(const QFontMetrics &metrics, int count)
{
    QChar widest = QLatin1Char('0');
    // On a tie the lower digit is kept; if, say, 4 were the widest, a count of 3 would give "444".
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    return QString(count, widest);
}

} // namespace

CListCtrlCn::CListCtrlCn(QWidget *parent)
    : QTableView(parent)
    , m_Model(new ListCtrlModel(this))
    , m_Header(new CHeaderCtrlCn(this))
    , m_Font(rowFont())
{
    setModel(m_Model);
    setHorizontalHeader(m_Header);
    // The delegate draws in m_Font, the same font that SetRowHeight and NumberColumnWidth measure,
    // so the computed sizes match the painting.
    setItemDelegate(new ListRowDelegate(m_Font, this));
    m_Header->setSectionResizeMode(QHeaderView::Interactive);
    m_Header->setStretchLastSection(false);
    m_Header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->hide();
    // Fixed sections keep every row at the height SetRowHeight sets.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    SetRowHeight(MinimumRowHeight);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control instead of walking its cells.
    setTabKeyNavigation(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(m_Header, &QHeaderView::sectionClicked, this, &CListCtrlCn::OnColumnClick);
}

int CListCtrlCn::InsertColumn(int column, const QString &heading, Qt::Alignment alignment, int width)
{
    // Only the horizontal bits are kept, because the model adds vertical centring itself. A
    // negative width leaves the header's default section size.
    const int inserted = m_Model->insertColumn(column, heading, alignment & Qt::AlignHorizontal_Mask);
    if (inserted >= 0 && width >= 0)
        m_Header->resizeSection(inserted, width);
    return inserted;
}

void CListCtrlCn::SetExtendedStyle(int styles)
{
    setShowGrid(styles & GridLines);
    // rowAtEvent reads this to decide whether a cell past the first column hits a row.
    m_FullRowSelect = styles & FullRowSelect;
}

void CListCtrlCn::SetRowHeight(int pixels)
{
    // For example, 14 pixels with a font 16 pixels high gives rows of 18. Setting the minimum as
    // well keeps the header from going below that height.
    const int height = std::max(pixels, QFontMetrics(m_Font).height() + 2);
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

int CListCtrlCn::NumberColumnWidth(int digits) const
{
    // The grid line takes the last pixel of a column.
    constexpr int gridLine = 1;
    const QFontMetrics metrics(m_Font);
    // The delegate's 6- and 2-pixel margins are included, and the grid line is added on top.
    return ListRowDelegate::WidthToShow(metrics, widestNumber(metrics, digits)) + gridLine;
}

int CListCtrlCn::InsertItem(int row, const QString &text)
{
    return m_Model->insertRow(row, text, m_NewRowColors);
}

bool CListCtrlCn::DeleteItem(int row)
{
    return m_Model->removeRow(row);
}

bool CListCtrlCn::DeleteAllItems()
{
    m_Model->removeAllRows();
    // Always true: clearing cannot fail, even on an empty list.
    return true;
}

int CListCtrlCn::GetItemCount() const
{
    return m_Model->rowCount();
}

int CListCtrlCn::GetFirstSelectedItem() const
{
    return FirstSelectedRow(this);
}

QString CListCtrlCn::GetItemText(int row, int column) const
{
    return m_Model->cellText(row, column);
}

bool CListCtrlCn::SetItemText(int row, int column, const QString &text)
{
    return m_Model->setCellText(row, column, text);
}

void CListCtrlCn::SetBkColor(QRgb color)
{
    // Only rows inserted afterwards use this colour; existing rows keep theirs until
    // SetItemColors.
    m_NewRowColors.background = color;
}

void CListCtrlCn::SetTextColor(QRgb color)
{
    m_NewRowColors.text = color;
}

RowColors CListCtrlCn::GetItemColors(int row) const
{
    return m_Model->rowColors(row);
}

bool CListCtrlCn::SetItemColors(int row, RowColors colors)
{
    return m_Model->setRowColors(row, colors);
}

void CListCtrlCn::OnColumnClick(int column)
{
    // m_SortColumn starts at -1, so the first click on any column sorts ascending. Clicking column
    // 2 twice sorts it ascending and then descending.
    if (column != m_SortColumn) {
        m_SortColumn = column;
        m_SortAscending = true;
    } else {
        m_SortAscending = !m_SortAscending;
    }
    m_Header->SetSortArrow(m_SortColumn, m_SortAscending);
    m_Model->sortByColumn(m_SortColumn, m_SortAscending);
}

int CListCtrlCn::rowAtEvent(const QMouseEvent *event) const
{
    const QModelIndex hit = indexAt(event->position().toPoint());
    // When no cell is hit the result is -1. A cell past the first column also gives -1 unless
    // full-row selection is on.
    if (!hit.isValid() || (!m_FullRowSelect && hit.column() != 0))
        return -1;
    return hit.row();
}

void CListCtrlCn::mousePressEvent(QMouseEvent *event)
{
    // Without full-row selection only the first column's cells take a row.
    if (indexAt(event->position().toPoint()).isValid() && rowAtEvent(event) < 0) {
        // Skipping the base handler means the click selects no row and leaves the current cell
        // where it was. Clicks on empty space below the rows still reach the base handler.
        clearSelection();
        return;
    }
    QTableView::mousePressEvent(event);
}

void CListCtrlCn::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    // The base handler runs first, so the selection is already updated when receivers handle the
    // signal; other buttons emit nothing.
    if (event->button() == Qt::LeftButton)
        Q_EMIT ItemClicked(rowAtEvent(event));
    else if (event->button() == Qt::RightButton)
        Q_EMIT ItemRightClicked(rowAtEvent(event), event->globalPosition().toPoint());
}

void CListCtrlCn::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT ItemDoubleClicked(rowAtEvent(event));
}

void CListCtrlCn::keyReleaseEvent(QKeyEvent *event)
{
    QTableView::keyReleaseEvent(event);
    static const QList<int> movingKeys{Qt::Key_Up,     Qt::Key_Down, Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Space};
    const int row = currentIndex().row();
    // Held down, a key moves through many rows; the one it stops on counts.
    if (event->isAutoRepeat() || !movingKeys.contains(event->key()) || row < 0)
        return;
    // Selecting the row makes it the selection before ItemChosenByKey reaches its receivers.
    selectRow(row);
    Q_EMIT ItemChosenByKey(row);
}
