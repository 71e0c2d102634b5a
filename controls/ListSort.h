#pragma once

#include <QCollatorSortKey>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QCollator;

// How the cells of one list column compare when the list is sorted by it.
// Two cells compare as numbers when both hold only digits and full stops (the
// empty text counts as 0), as dates when both read dd/mm/yyyy, and otherwise
// as text, locale-aware and case-sensitive.

// The collator text cells are compared with: Chinese (pinyin) order,
// case-sensitive, the same on every machine.
QCollator ListCollator();

// What one cell's text is worth to the comparison, worked out once per sort.
struct CellSortKey {
    bool isNumber = false;
    bool isDate = false;
    double number = 0;
    int date = 0; // yyyymmdd
    std::optional<QCollatorSortKey> text;
};

bool IsNumberText(QStringView text);
// The leading decimal number of a text of digits and full stops ("1.2.3" is 1.2).
double NumberValue(QStringView text);
// A dd/mm/yyyy date as yyyymmdd, or nothing when the text has another form.
std::optional<int> DateValue(QStringView text);

// withText: whether the collator's key is needed for this cell.
CellSortKey MakeCellSortKey(QStringView text, const QCollator &collator, bool withText);

// Negative, zero or positive as a sorts before, with or after b (ascending).
int CompareCellSortKeys(const CellSortKey &a, const CellSortKey &b);

// The comparison of two cell texts; a descending sort takes them the other way round.
int CompareItems(const QString &a, const QString &b, bool ascending);

// The order of the rows after sorting by the given cell texts: element i is
// the old index of the row that comes i-th. Equal cells keep their order.
std::vector<int> SortedRowOrder(const QList<QString> &cells, bool ascending);
// The same for count cells that cellAt hands out one by one, without copies.
std::vector<int> SortedRowOrder(int count, const std::function<QStringView(int)> &cellAt, bool ascending);
