/*
 * Paints each cell itself in the font it is given, taking colours, alignment and text from the
 * model's roles. Two static helpers hold its text-width arithmetic, which the list also uses.
 */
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
    // The active highlight is used even when the list lacks focus, so a selected row looks the
    // same either way.
    const QColor background = selected ? option.palette.color(QPalette::Active, QPalette::Highlight)
                                       : index.data(Qt::BackgroundRole).value<QColor>();
    const QColor text = selected ? QColor(255, 255, 255) : index.data(Qt::ForegroundRole).value<QColor>();
    const auto alignment = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());

    painter->save();
    painter->fillRect(option.rect, background);
    // Clipping keeps the text from spilling into the next cell.
    painter->setClipRect(option.rect);
    painter->setFont(m_Font);
    painter->setPen(text);
    const QRect textRect = option.rect.adjusted(LeftMargin, 0, -RightMargin, 0);
    painter->drawText(textRect, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine,
                      ShownText(painter->fontMetrics(), index.data(Qt::DisplayRole).toString(), option.rect.width()));
    painter->restore();
}

QSize ListRowDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const QFontMetrics metrics(m_Font);
    // The height matches the minimum that CListCtrlCn::SetRowHeight allows.
    return {WidthToShow(metrics, index.data(Qt::DisplayRole).toString()), metrics.height() + 2};
}

QString ListRowDelegate::ShownText(const QFontMetrics &metrics, const QString &text, int cellWidth)
{
    // A cell 100 pixels wide gives the text 92 pixels before it is cut with an ellipsis.
    return metrics.elidedText(text, Qt::ElideRight, cellWidth - LeftMargin - RightMargin);
}

int ListRowDelegate::WidthToShow(const QFontMetrics &metrics, const QString &text)
{
    return metrics.horizontalAdvance(text) + LeftMargin + RightMargin;
}
