#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

#include <vector>

// What a column's cells hold, for sorting, the export's number cells and the
// report's alignment.
enum class ColumnKind { Text, Amount, Date, Count };

// One column of a result: the database column it is read from (empty when
// the store fills it some other way), and how a list shows it. A width of 0
// keeps the column out of sight.
struct ResultColumn {
    QString field;
    QString heading;
    int width = 80;
    Qt::Alignment alignment = Qt::AlignLeft;
    ColumnKind kind = ColumnKind::Text;
};

// The columns of one kind of result, in the order its rows hold them.
using ColumnTable = QList<ResultColumn>;

// "A,B,C": the database columns of the table, for a SELECT list.
QString SelectList(const ColumnTable &columns);
QStringList Headings(const ColumnTable &columns);
// The index of the column read from field, or -1.
int ColumnOfField(const ColumnTable &columns, const QString &field);

// The rows a query found, as a value: each row its id (0 when the result has
// none) and one text per column. Each row keeps its texts in one string, so
// that a long result costs little memory.
class ResultTable
{
public:
    ResultTable() = default;
    explicit ResultTable(ColumnTable columns);

    const ColumnTable &Columns() const { return m_Columns; }
    int ColumnCount() const { return int(m_Columns.size()); }
    int RowCount() const { return int(m_Rows.size()); }
    bool IsEmpty() const { return m_Rows.isEmpty(); }

    // The empty text outside the table.
    QString Text(int row, int column) const;
    // The same text without a copy, valid while the table is not changed.
    QStringView TextView(int row, int column) const;
    QStringList RowTexts(int row) const;
    qint64 Id(int row) const;
    // The first row with that id, or -1.
    int RowOfId(qint64 id) const;

    // Missing texts are empty; texts past the columns are dropped.
    void Append(qint64 id, const QStringList &texts);
    void Insert(int row, qint64 id, const QStringList &texts);
    void SetText(int row, int column, const QString &text);
    void Remove(int row);
    void RemoveAllRows();
    void Reserve(int rows);

    // Puts the rows in a new order: element i is the old index of the row
    // that comes i-th.
    void Reorder(const std::vector<int> &order);

private:
    // A row is its id and one string: for each column the length of its
    // text, then the text. So a row moves as cheaply as a string when the
    // table is sorted.
    struct Row {
        qint64 id = 0;
        QString texts;
    };
    Row makeRow(qint64 id, const QStringList &texts) const;
    bool hasRow(int row) const { return row >= 0 && row < RowCount(); }

    ColumnTable m_Columns;
    // A QList, so that rows put in at the top cost no more than appended ones.
    QList<Row> m_Rows;
};
