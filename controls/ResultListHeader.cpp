/*
 * Draws the sort arrow of a ResultList on top of the ordinary header sections. SetSortArrow stores
 * the column and direction and repaints, and each section's painting adds the arrow when its index
 * matches. The arrow's box comes only from ArrowRect, so painting and any caller asking where the
 * arrow lies agree.
 */
#include "ResultListHeader.h"

#include <QPainter>
#include <QPolygonF>

namespace {

// A small arrow above the heading, in the middle of the section.
constexpr int ArrowWidth = 8;
constexpr int ArrowHeight = 4;
constexpr int ArrowTop = 0;

} // namespace

ResultListHeader::ResultListHeader(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setHighlightSections(false);
    // Qt's own indicator stays off, so the arrow painted here is the only sign of the sort.
    setSortIndicatorShown(false);
}

void ResultListHeader::SetSortArrow(int column, bool ascending)
{
    m_SortColumn = column;
    m_SortAscending = ascending;
    viewport()->update();
}

QRect ResultListHeader::ArrowRect(const QRect &section)
{
    // Example: a section from x 100 to 179 has centre x 139, so the box spans x 135 to 142 and is
    // 4 pixels high at the section's top.
    return {section.center().x() - ArrowWidth / 2, section.top() + ArrowTop, ArrowWidth, ArrowHeight};
}

void ResultListHeader::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (logicalIndex == m_SortColumn)
        paintArrow(painter, rect);
}

void ResultListHeader::paintArrow(QPainter *painter, const QRect &section) const
{
    const QRectF box = ArrowRect(section);
    // Ascending puts the base at the bottom and the tip at the top, so the triangle points up;
    // descending flips it.
    const qreal base = m_SortAscending ? box.bottom() : box.top();
    const qreal tip = m_SortAscending ? box.top() : box.bottom();
    const QPolygonF arrow{{box.left(), base}, {box.right(), base}, {box.center().x(), tip}};
    painter->save();
    // The heading's painting leaves its own clip behind.
    painter->setClipRect(section);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::Mid).darker(150));
    painter->drawPolygon(arrow);
    painter->restore();
}
