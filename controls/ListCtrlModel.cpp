/*
 * Holds the list's columns and rows in two QLists and gives them to the view as a flat table. A
 * row's cell list can be shorter than the column count, and any missing cell reads as empty. Each
 * insert, remove and reset sits between the matching begin and end notifications. Sorting takes a
 * row order from SortedRowOrder and moves the rows, remapping persistent indexes so that the
 * selection follows them.
 */
#include "ListCtrlModel.h"

#include "ListSort.h"

#include <QColor>

int ListCtrlModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table.
    return parent.isValid() ? 0 : int(m_Rows.size());
}

int ListCtrlModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_Columns.size());
}

QVariant ListCtrlModel::data(const QModelIndex &index, int role) const
{
    // The check is against the column count, not the row's own cells, so short rows still answer
    // every role.
    if (!hasCell(index.row(), index.column()))
        return {};
    const ListRow &row = m_Rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return int(columnAlignment(index.column()) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return QColor(row.colors.background);
    case Qt::ForegroundRole:
        return QColor(row.colors.text);
    default:
        return {};
    }
}

QVariant ListCtrlModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_Columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_Columns[section].heading;
    if (role == Qt::TextAlignmentRole)
        return int(m_Columns[section].alignment | Qt::AlignVCenter);
    return {};
}

int ListCtrlModel::insertColumn(int column, const QString &heading, Qt::Alignment alignment)
{
    if (column < 0)
        return -1;
    // A position past the end appends: with 3 columns, 10 becomes 3.
    column = std::min(column, int(m_Columns.size()));
    beginInsertColumns({}, column, column);
    m_Columns.insert(column, ListColumn{heading, alignment});
    for (ListRow &row : m_Rows) {
        // Rows too short to have a cell at this position are left as they are; the new column
        // reads as empty in them.
        if (column < row.cells.size())
            row.cells.insert(column, QString());
    }
    endInsertColumns();
    return column;
}

Qt::Alignment ListCtrlModel::columnAlignment(int column) const
{
    if (column < 0 || column >= m_Columns.size())
        return Qt::AlignLeft;
    return m_Columns[column].alignment;
}

int ListCtrlModel::insertRow(int row, const QString &firstCell, RowColors colors)
{
    if (row < 0)
        return -1;
    row = std::min(row, int(m_Rows.size()));
    // A row gets at least one cell even before any column exists, so cells[0] is always there.
    // With 4 columns, the row gets 4 empty cells and then its first text.
    ListRow newRow{QList<QString>(std::max(qsizetype(1), m_Columns.size())), colors};
    newRow.cells[0] = firstCell;
    beginInsertRows({}, row, row);
    m_Rows.insert(row, std::move(newRow));
    endInsertRows();
    return row;
}

bool ListCtrlModel::removeRow(int row)
{
    if (!hasRow(row))
        return false;
    beginRemoveRows({}, row, row);
    m_Rows.remove(row);
    endRemoveRows();
    return true;
}

void ListCtrlModel::removeAllRows()
{
    // A reset instead of a removal range, so views drop every row at once; the columns stay.
    beginResetModel();
    m_Rows.clear();
    endResetModel();
}

QString ListCtrlModel::cellText(int row, int column) const
{
    if (!hasRow(row) || column < 0 || column >= m_Rows[row].cells.size())
        return {};
    return m_Rows[row].cells[column];
}

bool ListCtrlModel::setCellText(int row, int column, const QString &text)
{
    if (!hasCell(row, column))
        return false;
    QList<QString> &cells = m_Rows[row].cells;
    // For the same text the call returns true without dataChanged, so nothing is repainted.
    if (column < cells.size() && cells[column] == text)
        return true;
    // hasCell has already bounded the column by the column count, so a row grows to at most that
    // many cells.
    if (column >= cells.size())
        cells.resize(column + 1);
    cells[column] = text;
    const QModelIndex changed = index(row, column);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
    return true;
}

RowColors ListCtrlModel::rowColors(int row) const
{
    return hasRow(row) ? m_Rows[row].colors : RowColors{};
}

bool ListCtrlModel::setRowColors(int row, RowColors colors)
{
    if (!hasRow(row))
        return false;
    m_Rows[row].colors = colors;
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
    return true;
}

void ListCtrlModel::sortByColumn(int column, bool ascending)
{
    // Fewer than two rows need no reordering. Missing cells of short rows sort as empty text.
    if (column < 0 || column >= m_Columns.size() || m_Rows.size() < 2)
        return;
    QList<QString> cells;
    cells.reserve(m_Rows.size());
    for (int row = 0; row < m_Rows.size(); ++row)
        cells << cellText(row, column);
    reorderRows(SortedRowOrder(cells, ascending));
}

void ListCtrlModel::reorderRows(const std::vector<int> &order)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<ListRow> sorted;
    sorted.reserve(m_Rows.size());
    std::vector<int> newPosition(order.size());
    for (int position = 0; position < int(order.size()); ++position) {
        // order[position] is the old row that moves to position, and newPosition is the inverse.
        // For order {2,0,1}, old row 2 goes first and newPosition becomes {1,2,0}.
        sorted << std::move(m_Rows[order[position]]);
        newPosition[order[position]] = position;
    }
    m_Rows = std::move(sorted);

    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &old : before)
        after << index(newPosition[old.row()], old.column());
    // The view keeps its selection and current index as persistent indexes; remapping them keeps
    // the same rows selected after the sort.
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
