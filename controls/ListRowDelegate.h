#pragma once

#include <QAbstractItemDelegate>
#include <QFont>

// Draws the cells of a CListCtrlCn row: the row's own colours, or white text
// on the highlight colour when the row is selected; the text on one line,
// vertically centred, aligned as its column and kept 6 pixels from the
// cell's left edge and 2 from its right.
class ListRowDelegate : public QAbstractItemDelegate
{
    Q_OBJECT

public:
    ListRowDelegate(const QFont &font, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static constexpr int LeftMargin = 6;
    static constexpr int RightMargin = 2;

private:
    QFont m_Font;
};
