#include "ListRowDelegate.h"

#include <QFontMetrics>
#include <QPainter>

ListRowDelegate::ListRowDelegate(const QFont &font, QObject *parent)
    : QAbstractItemDelegate(parent)
    , m_Font(font)
{
}

void ListRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QColor background = selected ? option.palette.color(QPalette::Active, QPalette::Highlight)
                                       : index.data(Qt::BackgroundRole).value<QColor>();
    const QColor text = selected ? QColor(255, 255, 255) : index.data(Qt::ForegroundRole).value<QColor>();
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());

    painter->save();
    painter->fillRect(option.rect, background);
    painter->setClipRect(option.rect);
    painter->setFont(m_Font);
    painter->setPen(text);
    const QRect textRect = option.rect.adjusted(LeftMargin, 0, -RightMargin, 0);
    painter->drawText(textRect, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QFontMetrics metrics(m_Font);
    return {metrics.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + LeftMargin + RightMargin,
            metrics.height() + 2};
}
