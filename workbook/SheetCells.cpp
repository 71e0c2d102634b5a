/*
 * Writes rows of text into a worksheet part's XML. Rows are found or made through SheetRows, and
 * cells are found or made in column order. Each cell is filled as an inline string or, in a number
 * column whose text reads as a number, as a value with a number style from NumberStyles. Fixed
 * cells come after the rows. The dimension is then widened to cover everything written, and the
 * document replaces the same bytes. Progress is asked every 200 rows and can stop the write before
 * the bytes change.
 */
#include "SheetCells.h"

#include "CellName.h"
#include "ColumnStyles.h"
#include "NumberStyles.h"
#include "SheetRows.h"
#include "XmlBytes.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// Progress is asked at rows 0, 200, 400 and so on, never after the last row.
constexpr int ProgressStep = 200;

// XML 1.0 allows only tab, LF and CR below 0x20; other control characters must be escaped.
bool isXmlCharacter(char16_t c)
{
    return c >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r';
}

// Leading or trailing space, or a line break, needs xml:space="preserve" so that readers keep it.
bool needsPreservedSpace(const QString &text)
{
    return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace() || text.contains(QLatin1Char('\n')));
}

int columnOf(pugi::xml_node cell)
{
    return ColumnOfCell(QString::fromUtf8(cell.attribute("r").value()));
}

// The <c> of a column in a row, made in its place when missing. Rows are
// written left to right, so a new cell mostly goes after the row's last.
pugi::xml_node cellNode(pugi::xml_node row, int rowNumber, int column, const ColumnStyles &styles)
{
    pugi::xml_node before;
    const pugi::xml_node last = row.last_child();
    // The row is scanned only when its last cell lies at or right of the column; otherwise the new
    // cell simply goes at the end.
    if (last && columnOf(last) >= column) {
        for (pugi::xml_node cell : row.children("c")) {
            const int cellColumn = columnOf(cell);
            if (cellColumn == column)
                return cell;
            if (cellColumn > column) {
                before = cell;
                break;
            }
        }
    }
    pugi::xml_node cell = before ? row.insert_child_before("c", before) : row.append_child("c");
    cell.append_attribute("r") = CellName(rowNumber, column).toUtf8().constData();
    // A new cell takes its column's style; style 0 adds no s attribute.
    if (const unsigned style = styles.StyleOf(column))
        cell.append_attribute("s") = style;
    return cell;
}

void clearCell(pugi::xml_node cell)
{
    while (cell.first_child())
        cell.remove_child(cell.first_child());
    // Drops the old content along with its type and metadata attributes, so nothing of the
    // previous cell remains beside the new value.
    for (const char *dropped : {"t", "cm", "vm", "ph"})
        cell.remove_attribute(dropped);
}

void setText(pugi::xml_node cell, const QString &text)
{
    clearCell(cell);
    cell.append_attribute("t") = "inlineStr";
    pugi::xml_node t = cell.append_child("is").append_child("t");
    if (needsPreservedSpace(text))
        t.append_attribute("xml:space") = "preserve";
    t.text().set(EscapeCellText(text).toUtf8().constData());
}

void setNumber(pugi::xml_node cell, double value, unsigned style)
{
    clearCell(cell);
    // Touches s only when the style differs, so an unstyled cell asked for style 0 stays unstyled.
    if (style != cell.attribute("s").as_uint()) {
        if (!cell.attribute("s"))
            cell.append_attribute("s");
        cell.attribute("s") = style;
    }
    // 15 significant digits in 'g' form: 1234.5 is written as "1234.5", and a very large value
    // uses an exponent.
    cell.append_child("v").text().set(QString::number(value, 'g', 15).toUtf8().constData());
}

// Writes a row's cell as its column says: a number where the text reads as one.
class CellWriter
{
public:
    CellWriter(const SheetExtras &extras, NumberStyles *styles) : m_Styles(styles)
    {
        // Builds a lookup by column index. Negative keys and entries without a read function are
        // ignored, and gaps hold null.
        for (auto column = extras.numberColumns.cbegin(); column != extras.numberColumns.cend(); ++column) {
            if (column.key() >= 0 && column.value().read) {
                m_Numbers.resize(std::max(m_Numbers.size(), size_t(column.key()) + 1), nullptr);
                m_Numbers[size_t(column.key())] = &column.value();
            }
        }
    }

    void Write(pugi::xml_node cell, int index, const QString &text) const
    {
        // An index past the table, or a null entry, means a text column.
        const NumberColumn *number = size_t(index) < m_Numbers.size() ? m_Numbers[size_t(index)] : nullptr;
        const std::optional<double> value = number ? number->read(text) : std::nullopt;
        if (!value) {
            setText(cell, text);
            return;
        }
        const unsigned style = cell.attribute("s").as_uint();
        // Without NumberStyles the cell keeps its style, so the number shows in whatever format it
        // already has.
        setNumber(cell, *value, m_Styles ? m_Styles->WithNumberFormat(style, number->numberFormat) : style);
    }

private:
    std::vector<const NumberColumn *> m_Numbers;
    NumberStyles *m_Styles;
};

// Writes the texts by cell name; returns the last column written to.
int writeFixedCells(const QMap<QString, QString> &fixedCells, SheetRows *sheetRows, const ColumnStyles &columnStyles)
{
    int lastColumn = 0;
    for (auto fixed = fixedCells.cbegin(); fixed != fixedCells.cend(); ++fixed) {
        const int rowNumber = RowOfCell(fixed.key());
        const int column = ColumnOfCell(fixed.key());
        // Skips keys for which RowOfCell or ColumnOfCell give no positive number.
        if (rowNumber > 0 && column > 0) {
            setText(cellNode(sheetRows->Row(rowNumber), rowNumber, column, columnStyles), fixed.value());
            lastColumn = std::max(lastColumn, column);
        }
    }
    return lastColumn;
}

// Widens the sheet's recorded extent to take in the last written cell.
void widenDimension(pugi::xml_node worksheet, int lastRow, int lastColumn)
{
    pugi::xml_node dimension = worksheet.child("dimension");
    if (!dimension)
        return;
    const QString ref = QString::fromUtf8(dimension.attribute("ref").value());
    // Takes the part after the last colon; a one-cell ref such as "A1" is its own end.
    const QString end = ref.section(QLatin1Char(':'), -1);
    const int row = std::max(RowOfCell(end), lastRow);
    const int column = std::max(ColumnOfCell(end), lastColumn);
    // The start is always reset to A1. For example, ref "A1:D10", with 12 rows written from row 5
    // and 6 columns, becomes "A1:F16".
    dimension.attribute("ref").set_value(
        QStringLiteral("A1:%1").arg(CellName(row, column)).toUtf8().constData());
}

} // namespace

QString EscapeCellText(const QString &text)
{
    // Matches text that already looks like an _xHHHH_ escape, so its underscore can be escaped and
    // a reader gets the literal text back.
    static const QRegularExpression escapeLike(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
    // Text with no underscore and no control character is returned unchanged.
    const bool plain = std::all_of(text.cbegin(), text.cend(),
                                   [](QChar c) { return c != QLatin1Char('_') && isXmlCharacter(c.unicode()); });
    if (plain)
        return text;
    QString escaped = text;
    // For example, "_x0041_" becomes "_x005F_x0041_".
    escaped.replace(escapeLike, QStringLiteral("_x005F_\\1"));
    QString result;
    result.reserve(escaped.size());
    for (const QChar c : std::as_const(escaped)) {
        if (isXmlCharacter(c.unicode()))
            result.append(c);
        else
            result.append(QStringLiteral("_x%1_").arg(
                QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
    }
    return result;
}

bool WriteSheetCells(QByteArray *sheetXml, const QList<QStringList> &rows, int firstRow, const SheetExtras &extras,
                     NumberStyles *styles, const RowProgress &progress, QString *error)
{
    pugi::xml_document document;
    pugi::xml_node worksheet;
    if (ParseXml(*sheetXml, &document))
        worksheet = document.child("worksheet");
    pugi::xml_node sheetData = worksheet.child("sheetData");
    // A part that does not parse, or has no worksheet or sheetData, is reported as unreadable.
    if (!sheetData) {
        *error = QStringLiteral("工作表不可读");
        return false;
    }
    const ColumnStyles columnStyles(worksheet);
    SheetRows sheetRows(sheetData);
    const CellWriter writer(extras, styles);
    int lastColumn = 0;
    for (int i = 0; i < rows.size(); ++i) {
        // Stopping leaves the error empty, which callers read as Stopped; sheetXml is still
        // unchanged.
        if (progress && i % ProgressStep == 0 && !progress(i)) {
            error->clear();
            return false;
        }
        const int rowNumber = firstRow + i;
        pugi::xml_node row = sheetRows.Row(rowNumber);
        // The spans hint may no longer match the row's cells, so it is dropped.
        row.remove_attribute("spans");
        const QStringList &cells = rows.at(i);
        for (int c = 0; c < cells.size(); ++c)
            writer.Write(cellNode(row, rowNumber, c + 1, columnStyles), c, cells.at(c));
        // Rows start at column A, so the widest row's cell count is the last column written.
        lastColumn = std::max(lastColumn, int(cells.size()));
    }
    // Fixed cells are written after the rows, so a fixed cell inside the rows' area overwrites the
    // row text.
    lastColumn = std::max(lastColumn, writeFixedCells(extras.fixedCells, &sheetRows, columnStyles));
    widenDimension(worksheet, sheetRows.LastRow(), lastColumn);
    *sheetXml = XmlBytes(document);
    return true;
}
