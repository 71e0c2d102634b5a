/*
 * Keeps a query's rows as values, each an id and one packed string: for every column a length
 * prefix, then the text. makeRow packs a row from a list of texts and takeText unpacks one text,
 * so reading a cell walks the prefixes of every earlier column, and SetText packs the whole row
 * again. Reads outside the table give empty text or id 0; writes outside it do nothing.
 */
#include "ResultTable.h"

QString SelectList(const ColumnTable &columns)
{
    QStringList fields;
    for (const ResultColumn &column : columns) {
        // Columns that the store fills some other way have no field and are left out, so the list
        // can name fewer columns than the table has.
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
        // The first match wins; an empty field finds the first column that has none.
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
    return TextView(row, column).toString();
}

namespace {

// A length below LongLength takes one character; a longer one the marker
// and two more characters, high half first.
constexpr char16_t LongLength = 0xFFFF;

void appendText(QString *texts, const QString &text)
{
    const auto length = quint32(text.size());
    // A length equal to LongLength takes the long form too, since that character is the marker.
    // For "ab" the row gets 2, 'a', 'b'; for a text of 70000 (0x11170) characters it gets 0xFFFF,
    // 0x0001, 0x1170, then the text.
    if (length < LongLength) {
        texts->append(QChar(char16_t(length)));
    } else {
        texts->append(QChar(LongLength));
        texts->append(QChar(char16_t(length >> 16)));
        texts->append(QChar(char16_t(length & 0xFFFF)));
    }
    texts->append(text);
}

// The text at position *at, moving *at past it.
QStringView takeText(QStringView texts, qsizetype *at)
{
    quint32 length = texts[*at].unicode();
    *at += 1;
    if (length == LongLength) {
        length = quint32(texts[*at].unicode()) << 16 | texts[*at + 1].unicode();
        *at += 2;
    }
    const QStringView text = texts.mid(*at, length);
    *at += length;
    return text;
}

} // namespace

QStringView ResultTable::TextView(int row, int column) const
{
    if (!hasRow(row) || column < 0 || column >= ColumnCount())
        return {};
    const QStringView texts(m_Rows[row].texts);
    qsizetype at = 0;
    for (int skipped = 0; skipped < column; ++skipped)
        takeText(texts, &at);
    return takeText(texts, &at);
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
    for (int column = 0; column < ColumnCount(); ++column)
        length += texts.value(column).size() + 1;
    row.texts.reserve(length);
    for (int column = 0; column < ColumnCount(); ++column)
        appendText(&row.texts, texts.value(column));
    return row;
}

void ResultTable::Append(qint64 id, const QStringList &texts)
{
    m_Rows.append(makeRow(id, texts));
}

void ResultTable::Insert(int row, qint64 id, const QStringList &texts)
{
    // A position before the first row inserts at the top; one past the last appends.
    const int at = qBound(0, row, RowCount());
    m_Rows.insert(at, makeRow(id, texts));
}

void ResultTable::SetText(int row, int column, const QString &text)
{
    if (!hasRow(row) || column < 0 || column >= ColumnCount())
        return;
    // Lengths come before the texts, so one changed text shifts everything after it; the row is
    // unpacked, changed and packed again.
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
    // Rows are moved, not copied; the table then holds just the rows that order names, in its
    // order.
    for (const int old : order)
        reordered.append(std::move(m_Rows[old]));
    m_Rows = std::move(reordered);
}
