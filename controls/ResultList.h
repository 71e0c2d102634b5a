#pragma once

#include "ResultTable.h"
#include "RowColors.h"

#include <QFont>
#include <QTableView>

class ResultListHeader;
class ResultListModel;

// The list of the result windows, showing one ResultTable: rows drawn in
// their own colours, sorted when a column header is clicked (numbers,
// dd/mm/yyyy dates or text, as the cells read), with an arrow on the sorted
// column. The list holds no rows beyond that table; the windows take the
// chosen row's id from it, never a cell's text. Sorting reorders the table
// itself, so row indexes always follow what the list shows.
class ResultList : public QTableView
{
    Q_OBJECT

public:
    enum ExtendedStyle { GridLines = 0x1, FullRowSelect = 0x2 };

    explicit ResultList(QWidget *parent = nullptr);

    // Headings, widths and alignment from the table; a column of width 0 is
    // out of sight. Drops every row.
    void SetColumns(const ColumnTable &columns);
    // The same, with numberColumn widened where needed to show any number of
    // that many digits whole in the list's font (the waybill numbers).
    void SetColumnsFittingNumbers(ColumnTable columns, int numberColumn, int digits);
    // Shows these rows in their order; the sort arrow stays where it was.
    void SetResult(ResultTable result);
    const ResultTable &Result() const;
    int RowCount() const { return Result().RowCount(); }

    // The lowest selected row, or -1.
    int SelectedRow() const;
    // The id of that row, or 0 when none is selected.
    qint64 SelectedId() const;
    // Selects the first row with that id and scrolls to it; false when none has it.
    bool SelectId(qint64 id);

    // A row at or past the end is appended. Returns the new row's index, or -1.
    int InsertRow(int row, qint64 id, const QStringList &texts);
    int AppendRow(qint64 id, const QStringList &texts);
    // A cell that already holds exactly this text is left untouched (true).
    bool SetText(int row, int column, const QString &text);
    bool RemoveRow(int row);
    void RemoveAllRows();

    // GridLines and FullRowSelect, or'ed together.
    void SetExtendedStyle(int styles);
    // Rows are at least this many pixels high (and never lower than the text needs).
    void SetRowHeight(int pixels);
    // The width of a column whose cells show any number of this many digits whole.
    int NumberColumnWidth(int digits) const;
    // Whether a header click sorts (it does unless turned off).
    void SetSortable(bool sortable);
    // Cells drawn by the style in the list's own font, scrolled sideways as
    // the style scrolls, as the plain tables of the dialogs look.
    void UseDialogLook();

    // The colours new rows start with.
    void SetBkColor(QRgb color);
    void SetTextColor(QRgb color);
    RowColors ColorsOf(int row) const;
    bool SetRowColors(int row, RowColors colors);

    // The header click: the same column again reverses the direction, another
    // column sorts ascending.
    void OnColumnClick(int column);
    int SortColumn() const { return m_SortColumn; }
    bool SortAscending() const { return m_SortAscending; }

    ResultListHeader *Header() const { return m_Header; }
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

    ResultListModel *m_Model;
    ResultListHeader *m_Header;
    QFont m_Font;
    bool m_FullRowSelect = false;
    bool m_Sortable = true;
    bool m_SortAscending = true;
    int m_SortColumn = -1;
};
