#pragma once

#include "RowColors.h"

#include <QFont>
#include <QTableView>

class CHeaderCtrlCn;
class ListCtrlModel;

// The report list of the result windows: rows drawn in their own colours,
// sorted when a column header is clicked (numbers, dd/mm/yyyy dates or text,
// as the cells read), with an arrow on the sorted column. Sorting reorders
// the rows themselves, so row indexes always follow what the list shows.
class CListCtrlCn : public QTableView
{
    Q_OBJECT

public:
    enum ExtendedStyle { GridLines = 0x1, FullRowSelect = 0x2 };

    explicit CListCtrlCn(QWidget *parent = nullptr);

    // Returns the new column's index, or -1.
    int InsertColumn(int column, const QString &heading, Qt::Alignment alignment = Qt::AlignLeft, int width = -1);
    // GridLines and FullRowSelect, or'ed together.
    void SetExtendedStyle(int styles);
    // Rows are at least this many pixels high (and never lower than the text needs).
    void SetRowHeight(int pixels);
    // The width of a column whose cells show any number of this many digits whole.
    int NumberColumnWidth(int digits) const;

    // A row at or past the end is appended. Returns the new row's index, or -1.
    int InsertItem(int row, const QString &text);
    bool DeleteItem(int row);
    bool DeleteAllItems();
    int GetItemCount() const;
    // The lowest selected row, or -1.
    int GetFirstSelectedItem() const;

    QString GetItemText(int row, int column) const;
    // A cell that already holds exactly this text is left untouched (true).
    bool SetItemText(int row, int column, const QString &text);

    // The colours new rows start with.
    void SetBkColor(QRgb color);
    void SetTextColor(QRgb color);
    RowColors GetItemColors(int row) const;
    bool SetItemColors(int row, RowColors colors);

    // The header click: the same column again reverses the direction, another
    // column sorts ascending.
    void OnColumnClick(int column);
    int SortColumn() const { return m_SortColumn; }
    bool SortAscending() const { return m_SortAscending; }

    CHeaderCtrlCn *Header() const { return m_Header; }
    // The font the cells are drawn in.
    QFont RowFont() const { return m_Font; }

Q_SIGNALS:
    // row is -1 when the click hit no row.
    void ItemClicked(int row);
    void ItemDoubleClicked(int row);
    void ItemRightClicked(int row, const QPoint &globalPos);
    // The clerk moved to the row with the arrow, page, Home or End keys, or
    // pressed Space on it; the row is selected.
    void ItemChosenByKey(int row);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    int rowAtEvent(const QMouseEvent *event) const;

    ListCtrlModel *m_Model;
    CHeaderCtrlCn *m_Header;
    QFont m_Font;
    RowColors m_NewRowColors;
    bool m_FullRowSelect = false;
    bool m_SortAscending = true;
    int m_SortColumn = -1;
};
