/*
 * Holds text rows under a fixed set of columns, each row carrying an id. A row keeps all its
 * column texts joined in one string, with the end offset of each column. Reads slice that string,
 * and any change builds the row anew. Free helpers derive the select list and headings from the
 * column set.
 */
#include "ResultTable.h"

QString SelectList(const ColumnTable &columns)
{
    QStringList fields;
    for (const ResultColumn &column : columns) {
        // Columns without a field are left out, so a select position can differ from the column
        // index.
        if (!column.field.isEmpty())
            fields << column.field;
    }
    return fields.join(QLatin1Char(','));
}

QStringList Headings(const ColumnTable &columns)
{
    QStringList headings;
    for (const ResultColumn &column : columns)
        headings << column.heading;
    return headings;
}

int ColumnOfField(const ColumnTable &columns, const QString &field)
{
    for (int index = 0; index < columns.size(); ++index) {
        if (columns.at(index).field == field)
            return index;
    }
    return -1;
}

ResultTable::ResultTable(ColumnTable columns)
    : m_Columns(std::move(columns))
{
}

QString ResultTable::Text(int row, int column) const
{
    if (!hasRow(row) || column < 0 || column >= ColumnCount())
        return {};
    const Row &stored = m_Rows[row];
    // For example, the texts "ab", "", "xyz" are stored as "abxyz" with ends 2, 2, 5. Column 2
    // starts at 2 and runs 3 characters, giving "xyz".
    const quint32 start = column == 0 ? 0 : stored.ends[column - 1];
    return stored.texts.mid(start, stored.ends[column] - start);
}

QStringList ResultTable::RowTexts(int row) const
{
    QStringList texts;
    for (int column = 0; column < ColumnCount(); ++column)
        texts << Text(row, column);
    return texts;
}

qint64 ResultTable::Id(int row) const
{
    // A row outside the table gives id 0.
    return hasRow(row) ? m_Rows[row].id : 0;
}

int ResultTable::RowOfId(qint64 id) const
{
    for (int row = 0; row < RowCount(); ++row) {
        if (m_Rows[row].id == id)
            return row;
    }
    return -1;
}

ResultTable::Row ResultTable::makeRow(qint64 id, const QStringList &texts) const
{
    Row row;
    row.id = id;
    qsizetype length = 0;
    // Texts the list lacks count as empty, so a short list still fills every column.
    for (int column = 0; column < ColumnCount(); ++column)
        length += texts.value(column).size();
    row.texts.reserve(length);
    row.ends.reserve(ColumnCount());
    for (int column = 0; column < ColumnCount(); ++column) {
        row.texts += texts.value(column);
        row.ends.append(quint32(row.texts.size()));
    }
    return row;
}

void ResultTable::Append(qint64 id, const QStringList &texts)
{
    m_Rows.append(makeRow(id, texts));
}

void ResultTable::Insert(int row, qint64 id, const QStringList &texts)
{
    // A position beyond either end is clamped, so the row lands first or last.
    const int at = qBound(0, row, RowCount());
    m_Rows.insert(at, makeRow(id, texts));
}

void ResultTable::SetText(int row, int column, const QString &text)
{
    if (!hasRow(row) || column < 0 || column >= ColumnCount())
        return;
    // The whole row is rebuilt, since changing one column moves the offsets of all later ones.
    QStringList texts = RowTexts(row);
    texts[column] = text;
    m_Rows[row] = makeRow(m_Rows[row].id, texts);
}

void ResultTable::Remove(int row)
{
    if (hasRow(row))
        m_Rows.remove(row);
}

void ResultTable::RemoveAllRows()
{
    m_Rows.clear();
}

void ResultTable::Reserve(int rows)
{
    m_Rows.reserve(rows);
}

void ResultTable::Reorder(const std::vector<int> &order)
{
    QList<Row> reordered;
    reordered.reserve(qsizetype(order.size()));
    // order lists old row indexes in their new order; each must name an existing row.
    for (const int old : order)
        reordered.append(std::move(m_Rows[old]));
    m_Rows = std::move(reordered);
}
