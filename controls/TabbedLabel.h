#pragma once

#include <QLabel>

// A static text that expands its tab characters to tab stops every eight
// average character widths of its font, as the platform's static controls
// do; a plain QLabel shows a tab as one space.
class TabbedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The distance between two tab stops, in pixels.
    int TabStopDistance() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
