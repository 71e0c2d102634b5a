#pragma once

#include "ResultTable.h"
#include "RowColors.h"

#include <QAbstractTableModel>
#include <QList>

#include <vector>

// The rows a ResultList shows: a ResultTable, and the colours each row is
// drawn in. The table is the only copy of the rows; the view asks it for
// every text and every id. Sorting reorders the table itself, so that row
// indexes always follow what the list shows.
class ResultListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Drops every row.
    void SetColumns(const ColumnTable &columns);
    // The rows take the colours new rows start with.
    void SetResult(ResultTable result);
    const ResultTable &Result() const { return m_Result; }

    // A row past the end is appended; a negative row is refused (-1).
    // Returns the new row's index.
    int InsertRow(int row, qint64 id, const QStringList &texts);
    // Leaves the cell untouched when it already holds exactly this text.
    bool SetText(int row, int column, const QString &text);
    bool RemoveRow(int row);
    void RemoveAllRows();

    void SetNewRowColors(RowColors colors);
    RowColors NewRowColors() const { return m_Palette.at(m_NewRowColor); }
    RowColors ColorsOf(int row) const;
    bool SetRowColors(int row, RowColors colors);

    // Puts the rows in the order of the column's cells (ListSort's rules).
    void SortByColumn(int column, bool ascending);

private:
    bool hasRow(int row) const { return row >= 0 && row < m_Result.RowCount(); }
    quint16 colorIndex(int row) const;
    quint16 paletteIndex(RowColors colors);
    void giveEveryRowItsColor();
    void reorderRows(const std::vector<int> &order);

    ResultTable m_Result;
    // The colours rows are drawn in; rows hold an index into it. While every
    // row has the first colours the per-row indexes stay empty.
    QList<RowColors> m_Palette{RowColors{}};
    std::vector<quint16> m_RowColor;
    quint16 m_NewRowColor = 0;
};
