#pragma once

#include <QAbstractItemDelegate>
#include <QFont>

class QFontMetrics;

// Draws the cells of a ResultList row: the row's own colours, or white text
// on the highlight colour when the row is selected; the text on one line,
// vertically centred, aligned as its column and kept 6 pixels from the
// cell's left edge and 2 from its right. A text too long for its cell ends
// in "…" where the cell ends, so that its beginning stays readable.
class ListRowDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    ListRowDelegate(const QFont &font, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // What a cell cellWidth pixels wide shows of text.
    static QString ShownText(const QFontMetrics &metrics, const QString &text, int cellWidth);
    // The cell width that shows text whole.
    static int WidthToShow(const QFontMetrics &metrics, const QString &text);

    static constexpr int LeftMargin = 6;
    static constexpr int RightMargin = 2;

private:
    QFont m_Font;
};
