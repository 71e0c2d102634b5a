/*
 * Paints the label's text itself, unwrapped, in its alignment and foreground colour, with tab
 * stops every eight average character widths.
 */
#include "TabbedLabel.h"

#include <QPainter>
#include <QTextOption>

int TabbedLabel::TabStopDistance() const
{
    return 8 * fontMetrics().averageCharWidth();
}

void TabbedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabStopDistance(TabStopDistance());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QRectF(contentsRect()), text(), option);
}
