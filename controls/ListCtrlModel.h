#pragma once

#include "RowColors.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <vector>

struct ListColumn {
    QString heading;
    Qt::Alignment alignment;
};

struct ListRow {
    QList<QString> cells;
    RowColors colors;
};
Q_DECLARE_TYPEINFO(ListRow, Q_RELOCATABLE_TYPE);

// The rows of a CListCtrlCn: each row its cell texts and its own colours,
// each column its heading and alignment. Sorting reorders the rows themselves.
class ListCtrlModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Returns the new column's index, or -1 for a negative position.
    int insertColumn(int column, const QString &heading, Qt::Alignment alignment);
    Qt::Alignment columnAlignment(int column) const;

    // A row at or past the end is appended. Returns its index, or -1.
    int insertRow(int row, const QString &firstCell, RowColors colors);
    bool removeRow(int row);
    void removeAllRows();

    QString cellText(int row, int column) const;
    // Leaves the cell untouched when it already holds exactly this text.
    bool setCellText(int row, int column, const QString &text);

    RowColors rowColors(int row) const;
    bool setRowColors(int row, RowColors colors);

    // Puts the rows in the order of the column's cells.
    void sortByColumn(int column, bool ascending);

private:
    bool hasRow(int row) const { return row >= 0 && row < m_Rows.size(); }
    bool hasCell(int row, int column) const { return hasRow(row) && column >= 0 && column < m_Columns.size(); }
    void reorderRows(const std::vector<int> &order);

    QList<ListColumn> m_Columns;
    QList<ListRow> m_Rows;
};
