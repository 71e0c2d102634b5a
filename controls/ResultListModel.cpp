/*
 * Serves a ResultTable to a view and keeps per-row colours beside it. Each distinct colour pair is
 * stored once in a palette, and rows hold 16-bit indexes into it. The index vector stays empty
 * until some row needs an entry other than 0, and every change to the rows (insert, remove, reset,
 * sort) keeps it either empty or as long as the table. Sorting gets an order from SortedRowOrder,
 * reorders table and colours alike, and moves persistent indexes with their rows.
 */
#include "ResultListModel.h"

#include "ListSort.h"

#include <QColor>

#include <limits>

int ResultListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_Result.RowCount();
}

int ResultListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_Result.ColumnCount();
}

QVariant ResultListModel::data(const QModelIndex &index, int role) const
{
    // Indexes outside the table give an empty value for every role rather than reaching the table.
    if (!hasRow(index.row()) || index.column() < 0 || index.column() >= m_Result.ColumnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_Result.Text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // Only the column's horizontal alignment is kept; cells are always centred vertically.
        return int((m_Result.Columns().at(index.column()).alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        return QColor(m_Palette.at(colorIndex(index.row())).background);
    case Qt::ForegroundRole:
        return QColor(m_Palette.at(colorIndex(index.row())).text);
    default:
        return {};
    }
}

QVariant ResultListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_Result.ColumnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    const ResultColumn &column = m_Result.Columns().at(section);
    if (role == Qt::DisplayRole)
        return column.heading;
    if (role == Qt::TextAlignmentRole)
        return int((column.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    return {};
}

void ResultListModel::SetColumns(const ColumnTable &columns)
{
    beginResetModel();
    // A table built from the columns alone holds no rows, so the colour indexes are dropped with
    // them.
    m_Result = ResultTable(columns);
    m_RowColor.clear();
    endResetModel();
}

void ResultListModel::SetResult(ResultTable result)
{
    beginResetModel();
    m_Result = std::move(result);
    m_RowColor.clear();
    // With the default new-row colour (entry 0) the vector stays empty, which already means every
    // row draws in entry 0.
    if (m_NewRowColor != 0)
        m_RowColor.assign(size_t(m_Result.RowCount()), m_NewRowColor);
    endResetModel();
}

int ResultListModel::InsertRow(int row, qint64 id, const QStringList &texts)
{
    if (row < 0)
        return -1;
    // Example: with 5 rows, a request for row 9 becomes row 5, an append.
    row = std::min(row, m_Result.RowCount());
    beginInsertRows({}, row, row);
    // giveEveryRowItsColor must run before the insert, so the vector has one entry per existing
    // row when the new one is slotted in; when nothing needs colours the vector stays empty and
    // lengths still match.
    if (!m_RowColor.empty() || m_NewRowColor != 0) {
        giveEveryRowItsColor();
        m_RowColor.insert(m_RowColor.begin() + row, m_NewRowColor);
    }
    m_Result.Insert(row, id, texts);
    endInsertRows();
    return row;
}

bool ResultListModel::SetText(int row, int column, const QString &text)
{
    if (!hasRow(row) || column < 0 || column >= m_Result.ColumnCount())
        return false;
    // Returning early spares a dataChanged signal and a repaint when nothing changes.
    if (m_Result.Text(row, column) == text)
        return true;
    m_Result.SetText(row, column, text);
    const QModelIndex changed = index(row, column);
    Q_EMIT dataChanged(changed, changed, {Qt::DisplayRole});
    return true;
}

bool ResultListModel::RemoveRow(int row)
{
    if (!hasRow(row))
        return false;
    beginRemoveRows({}, row, row);
    m_Result.Remove(row);
    // An empty vector has nothing to erase; the remaining rows still read as entry 0.
    if (!m_RowColor.empty())
        m_RowColor.erase(m_RowColor.begin() + row);
    endRemoveRows();
    return true;
}

void ResultListModel::RemoveAllRows()
{
    beginResetModel();
    m_Result.RemoveAllRows();
    m_RowColor.clear();
    endResetModel();
}

void ResultListModel::SetNewRowColors(RowColors colors)
{
    m_NewRowColor = paletteIndex(colors);
}

RowColors ResultListModel::ColorsOf(int row) const
{
    return hasRow(row) ? m_Palette.at(colorIndex(row)) : RowColors{};
}

bool ResultListModel::SetRowColors(int row, RowColors colors)
{
    if (!hasRow(row))
        return false;
    const quint16 color = paletteIndex(colors);
    // The vector is filled only when the colour really differs; dataChanged is emitted either way.
    if (color != colorIndex(row)) {
        giveEveryRowItsColor();
        m_RowColor[size_t(row)] = color;
    }
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1), {Qt::BackgroundRole, Qt::ForegroundRole});
    return true;
}

quint16 ResultListModel::colorIndex(int row) const
{
    // An empty vector stands for every row at entry 0; row is not checked here, so callers check
    // hasRow first.
    return m_RowColor.empty() ? 0 : m_RowColor[size_t(row)];
}

quint16 ResultListModel::paletteIndex(RowColors colors)
{
    // Equal colour pairs share one palette entry, so the palette grows only with distinct pairs.
    const qsizetype known = m_Palette.indexOf(colors);
    if (known >= 0)
        return quint16(known);
    // A list drawn in more colours than this reuses its last one.
    if (m_Palette.size() > std::numeric_limits<quint16>::max())
        return quint16(m_Palette.size() - 1);
    m_Palette << colors;
    return quint16(m_Palette.size() - 1);
}

void ResultListModel::giveEveryRowItsColor()
{
    if (m_RowColor.empty())
        m_RowColor.assign(size_t(m_Result.RowCount()), 0);
}

void ResultListModel::SortByColumn(int column, bool ascending)
{
    // Fewer than two rows or a column out of range leave the order untouched and emit nothing.
    if (column < 0 || column >= m_Result.ColumnCount() || m_Result.RowCount() < 2)
        return;
    const auto cellAt = [this, column](int row) { return m_Result.TextView(row, column); };
    reorderRows(SortedRowOrder(m_Result.RowCount(), cellAt, ascending));
}

void ResultListModel::reorderRows(const std::vector<int> &order)
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_Result.Reorder(order);
    // order[position] names the old row now shown at position, and newPosition inverts that.
    // Example: order {2,0,1} gives newPosition {1,2,0}, so old row 0 moves to position 1.
    std::vector<int> newPosition(order.size());
    for (int position = 0; position < int(order.size()); ++position)
        newPosition[size_t(order[size_t(position)])] = position;
    if (!m_RowColor.empty()) {
        std::vector<quint16> colors(order.size());
        for (size_t position = 0; position < order.size(); ++position)
            colors[position] = m_RowColor[size_t(order[position])];
        m_RowColor = std::move(colors);
    }
    // Persistent indexes, such as those behind the view's selection and current row, are moved
    // between the two layout signals so they follow their rows instead of staying at the same row
    // numbers.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &old : before)
        after << index(newPosition[size_t(old.row())], old.column());
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
