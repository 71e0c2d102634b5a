/*
 * A table view over a ResultListModel that behaves like a report list: whole rows are selected,
 * cells are not edited, and a header click sorts by that column. Row data, colors and sorting live
 * in the model. The view adds column widths, a row height fitted to its 12-pixel font, and signals
 * for clicks, double clicks, right clicks and keyboard moves that report the row, or -1.
 */
#include "ResultList.h"

#include "DialogFont.h"
#include "ListRowDelegate.h"
#include "ResultListHeader.h"
#include "ResultListModel.h"
#include "WindowSetup.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

// The rows' font: 12 pixels high, whatever the dialog's font.
QFont rowFont()
{
    QFont font = DialogFont(9);
    font.setPixelSize(12);
    return font;
}

constexpr int MinimumRowHeight = 14;

// A number of count digits as wide as the font draws any.
QString widestNumber(const QFontMetrics &metrics, int count)
{
    // Digits can differ in width in a proportional font, so the widest one repeated gives a width
    // that fits any string of that many digits.
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    return QString(count, widest);
}

} // namespace

ResultList::ResultList(QWidget *parent)
    : QTableView(parent)
    , m_Model(new ResultListModel(this))
    , m_Header(new ResultListHeader(this))
    , m_Font(rowFont())
{
    setModel(m_Model);
    setHorizontalHeader(m_Header);
    setItemDelegate(new ListRowDelegate(m_Font, this));
    m_Header->setSectionResizeMode(QHeaderView::Interactive);
    m_Header->setStretchLastSection(false);
    m_Header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // 14 is the requested floor; SetRowHeight raises it to the font's line height plus 2 when that
    // is more.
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
    connect(m_Header, &QHeaderView::sectionClicked, this, &ResultList::OnColumnClick);
}

void ResultList::SetColumns(const ColumnTable &columns)
{
    m_Model->SetColumns(columns);
    for (int column = 0; column < columns.size(); ++column) {
        const int width = columns.at(column).width;
        // A width of 0 hides the column. A negative width leaves the column visible at its current
        // width.
        setColumnHidden(column, width == 0);
        if (width > 0)
            m_Header->resizeSection(column, width);
    }
}

void ResultList::SetResult(ResultTable result)
{
    m_Model->SetResult(std::move(result));
}

const ResultTable &ResultList::Result() const
{
    return m_Model->Result();
}

int ResultList::SelectedRow() const
{
    return FirstSelectedRow(this);
}

qint64 ResultList::SelectedId() const
{
    const int row = SelectedRow();
    return row < 0 ? 0 : Result().Id(row);
}

bool ResultList::SelectId(qint64 id)
{
    // Looks the id up in the shown result; an unknown id changes nothing and returns false.
    const int row = Result().RowOfId(id);
    if (row < 0)
        return false;
    selectRow(row);
    scrollTo(m_Model->index(row, 0));
    return true;
}

int ResultList::InsertRow(int row, qint64 id, const QStringList &texts)
{
    return m_Model->InsertRow(row, id, texts);
}

int ResultList::AppendRow(qint64 id, const QStringList &texts)
{
    return m_Model->InsertRow(RowCount(), id, texts);
}

bool ResultList::SetText(int row, int column, const QString &text)
{
    return m_Model->SetText(row, column, text);
}

bool ResultList::RemoveRow(int row)
{
    return m_Model->RemoveRow(row);
}

void ResultList::RemoveAllRows()
{
    m_Model->RemoveAllRows();
}

void ResultList::SetExtendedStyle(int styles)
{
    // Flags not passed are turned off, so passing only FullRowSelect hides the grid.
    setShowGrid(styles & GridLines);
    m_FullRowSelect = styles & FullRowSelect;
}

void ResultList::SetRowHeight(int pixels)
{
    // Never below the font's line height plus 2, so text is not clipped. A request of 14 with a
    // 16-pixel font line gives 18.
    const int height = std::max(pixels, QFontMetrics(m_Font).height() + 2);
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

void ResultList::SetColumnsFittingNumbers(ColumnTable columns, int numberColumn, int digits)
{
    // Only widens: a column already wider than the digits need keeps its width. The table is taken
    // by value, so the caller's copy stays unchanged.
    int &width = columns[numberColumn].width;
    width = std::max(width, NumberColumnWidth(digits));
    SetColumns(columns);
}

int ResultList::NumberColumnWidth(int digits) const
{
    // The grid line takes the last pixel of a column.
    constexpr int gridLine = 1;
    const QFontMetrics metrics(m_Font);
    // With digits 3, three copies of the widest digit are measured through the delegate's width
    // rule, and the grid pixel is added.
    return ListRowDelegate::WidthToShow(metrics, widestNumber(metrics, digits)) + gridLine;
}

void ResultList::SetSortable(bool sortable)
{
    m_Sortable = sortable;
    m_Header->setSectionsClickable(sortable);
}

void ResultList::UseDialogLook()
{
    // Swaps the delegate that draws rows in m_Font for Qt's default one, and per-pixel scrolling
    // for the style's default.
    setItemDelegate(new QStyledItemDelegate(this));
    resetHorizontalScrollMode();
}

void ResultList::SetBkColor(QRgb color)
{
    RowColors colors = m_Model->NewRowColors();
    colors.background = color;
    m_Model->SetNewRowColors(colors);
}

void ResultList::SetTextColor(QRgb color)
{
    RowColors colors = m_Model->NewRowColors();
    colors.text = color;
    m_Model->SetNewRowColors(colors);
}

RowColors ResultList::ColorsOf(int row) const
{
    return m_Model->ColorsOf(row);
}

bool ResultList::SetRowColors(int row, RowColors colors)
{
    return m_Model->SetRowColors(row, colors);
}

void ResultList::OnColumnClick(int column)
{
    if (!m_Sortable)
        return;
    // A new column starts ascending, and clicking the same column again flips the order. Clicks on
    // columns 2, 2, 3 give ascending, descending, ascending.
    if (column != m_SortColumn) {
        m_SortColumn = column;
        m_SortAscending = true;
    } else {
        m_SortAscending = !m_SortAscending;
    }
    m_Header->SetSortArrow(m_SortColumn, m_SortAscending);
    m_Model->SortByColumn(m_SortColumn, m_SortAscending);
}

int ResultList::rowAtEvent(const QMouseEvent *event) const
{
    const QModelIndex hit = indexAt(event->position().toPoint());
    // Without full-row selection, only cells of column 0 count as hitting a row. Other cells, and
    // space off the rows, give -1.
    if (!hit.isValid() || (!m_FullRowSelect && hit.column() != 0))
        return -1;
    return hit.row();
}

void ResultList::mousePressEvent(QMouseEvent *event)
{
    // Without full-row selection only the first column's cells take a row.
    if (indexAt(event->position().toPoint()).isValid() && rowAtEvent(event) < 0) {
        clearSelection();
        return;
    }
    QTableView::mousePressEvent(event);
}

void ResultList::mouseReleaseEvent(QMouseEvent *event)
{
    // The base handler runs first, so the selection is up to date before the signal. The row is -1
    // when the release lands off a cell that takes a row.
    QTableView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT ItemClicked(rowAtEvent(event));
    else if (event->button() == Qt::RightButton)
        Q_EMIT ItemRightClicked(rowAtEvent(event), event->globalPosition().toPoint());
}

void ResultList::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT ItemDoubleClicked(rowAtEvent(event));
}

void ResultList::keyReleaseEvent(QKeyEvent *event)
{
    QTableView::keyReleaseEvent(event);
    static const QList<int> movingKeys{Qt::Key_Up,     Qt::Key_Down, Qt::Key_PageUp,
                                       Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End, Qt::Key_Space};
    const int row = currentIndex().row();
    // Held down, a key moves through many rows; the one it stops on counts.
    if (event->isAutoRepeat() || !movingKeys.contains(event->key()) || row < 0)
        return;
    // Reacting on release gives one signal per keystroke. Selecting the current row first keeps
    // the selection and the signal in step.
    selectRow(row);
    Q_EMIT ItemChosenByKey(row);
}
