/*
 * Orders a column's cell texts for sorting. Each cell gets a key: a text of only digits and full
 * stops is a number, a dd/mm/yyyy text is a date, and a collation key in Chinese order is added
 * where needed. Two numbers compare by value and two dates by day; any other pair compares by
 * collation key. SortedRowOrder builds all the keys once and stable-sorts row indexes by them.
 */
#include "ListSort.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string>

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int twoDigits(QStringView text, int at)
{
    return text[at].digitValue() * 10 + text[at + 1].digitValue();
}

template <typename Number>
int sign(Number difference)
{
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

} // namespace

QCollator ListCollator()
{
    QCollator collator{QLocale(QLocale::Chinese, QLocale::China)};
    // Case-sensitive, so texts that differ only in case do not compare as equal.
    collator.setCaseSensitivity(Qt::CaseSensitive);
    return collator;
}

bool IsNumberText(QStringView text)
{
    // An empty text also passes, so an empty cell sorts as the number 0.
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return isAsciiDigit(c) || c == QLatin1Char('.'); });
}

double NumberValue(QStringView text)
{
    // Digits, at most one full stop, digits: what a C conversion would read.
    std::string leading;
    bool seenStop = false;
    for (QChar c : text) {
        if (c == QLatin1Char('.')) {
            // A second full stop ends the read, so "1.2.3" gives 1.2. A text with no digits, such
            // as ".", does not convert and gives 0.
            if (seenStop)
                break;
            seenStop = true;
        }
        leading += char(c.unicode());
    }
    double value = 0;
    std::from_chars(leading.data(), leading.data() + leading.size(), value, std::chars_format::fixed);
    return value;
}

std::optional<int> DateValue(QStringView text)
{
    if (text.size() != 10 || text[2] != QLatin1Char('/') || text[5] != QLatin1Char('/'))
        return std::nullopt;
    for (int at : {0, 1, 3, 4, 6, 7, 8, 9}) {
        if (!isAsciiDigit(text[at]))
            return std::nullopt;
    }
    const int day = twoDigits(text, 0);
    const int month = twoDigits(text, 3);
    // "25/12/2023" gives day 25, month 12 and year 2023, for the value 20231225, so dates compare
    // as plain integers.
    const int year = twoDigits(text, 6) * 100 + twoDigits(text, 8);
    return year * 10000 + month * 100 + day;
}

CellSortKey MakeCellSortKey(QStringView text, const QCollator &collator, bool withText)
{
    CellSortKey key;
    key.isNumber = IsNumberText(text);
    if (key.isNumber) {
        key.number = NumberValue(text);
    } else if (const std::optional<int> date = DateValue(text)) {
        key.isDate = true;
        key.date = *date;
    }
    if (withText)
        key.text = collator.sortKey(text.toString());
    return key;
}

int CompareCellSortKeys(const CellSortKey &a, const CellSortKey &b)
{
    if (a.isNumber && b.isNumber)
        return sign(a.number - b.number);
    if (a.isDate && b.isDate)
        return sign(a.date - b.date);
    // Mixed kinds, such as a number and a text, fall through to the collation keys, so both of
    // those keys must have been built.
    return sign(a.text->compare(*b.text));
}

int CompareItems(const QString &a, const QString &b, bool ascending)
{
    const QCollator collator = ListCollator();
    const CellSortKey first = MakeCellSortKey(a, collator, true);
    const CellSortKey second = MakeCellSortKey(b, collator, true);
    return ascending ? CompareCellSortKeys(first, second) : CompareCellSortKeys(second, first);
}

namespace {

std::vector<CellSortKey> sortKeys(int count, const std::function<QStringView(int)> &cellAt)
{
    const QCollator collator = ListCollator();
    std::vector<CellSortKey> keys;
    keys.reserve(size_t(count));
    for (int cell = 0; cell < count; ++cell)
        keys.push_back(MakeCellSortKey(cellAt(cell), collator, false));

    const auto total = qsizetype(keys.size());
    const auto numbers = std::count_if(keys.begin(), keys.end(), [](const CellSortKey &k) { return k.isNumber; });
    const auto dates = std::count_if(keys.begin(), keys.end(), [](const CellSortKey &k) { return k.isDate; });
    for (qsizetype i = 0; i < total; ++i) {
        // A cell needs its text key only if some other cell is not of its kind.
        const CellSortKey &key = keys[i];
        // Text keys are built only where a mixed pair can occur. With the cells "3", "10" and
        // "abc", two of the three are numbers, so all three get text keys. "3" against "10" still
        // compares by value, putting 3 first, while "3" against "abc" compares by collation.
        const bool withText = key.isNumber ? numbers < total : (key.isDate ? dates < total : true);
        if (withText)
            keys[i].text = collator.sortKey(cellAt(int(i)).toString());
    }
    return keys;
}

} // namespace

std::vector<int> SortedRowOrder(const QList<QString> &cells, bool ascending)
{
    return SortedRowOrder(int(cells.size()), [&cells](int cell) { return QStringView(cells.at(cell)); }, ascending);
}

std::vector<int> SortedRowOrder(int count, const std::function<QStringView(int)> &cellAt, bool ascending)
{
    const std::vector<CellSortKey> keys = sortKeys(count, cellAt);
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    // A stable merge sort: the mixed comparison need not be transitive, and
    // this sort stays within its range whatever the comparison answers.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        // Descending compares b with a instead of negating, so the stable sort keeps equal cells
        // in their original order in both directions.
        return ascending ? CompareCellSortKeys(keys[a], keys[b]) < 0 : CompareCellSortKeys(keys[b], keys[a]) < 0;
    });
    return order;
}
