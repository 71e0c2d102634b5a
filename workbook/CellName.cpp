/*
 * Converts between column numbers and letter names, and splits a cell name into its column and
 * row.
 */
#include "CellName.h"

namespace {

constexpr int Letters = 26;

qsizetype lettersEnd(const QString &name)
{
    qsizetype i = 0;
    while (i < name.size() && name.at(i).toUpper() >= QLatin1Char('A') && name.at(i).toUpper() <= QLatin1Char('Z'))
        ++i;
    return i;
}

} // namespace

QString ColumnLetters(int column)
{
    QString letters;
    // Works in bijective base 26. For 28, (27 % 26) gives 'B', then column 1 gives 'A', so the
    // result is "AB". Zero or less gives an empty string.
    for (; column > 0; column = (column - 1) / Letters)
        letters.prepend(QChar(u'A' + (column - 1) % Letters));
    return letters;
}

QString CellName(int row, int column)
{
    return ColumnLetters(column) + QString::number(row);
}

int ColumnOfCell(const QString &name)
{
    int column = 0;
    // Letters are read without regard to case: "ab12" gives 1 × 26 + 2 = 28.
    for (qsizetype i = 0; i < lettersEnd(name); ++i)
        column = column * Letters + (name.at(i).toUpper().unicode() - u'A' + 1);
    return column;
}

int RowOfCell(const QString &name)
{
    // toInt gives 0 when the rest is empty or not a number.
    return name.mid(lettersEnd(name)).toInt();
}
