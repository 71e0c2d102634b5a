#pragma once

#include <QRect>

class DialogBuilder;
class QComboBox;
class QDateEdit;

// The head of a result window: "日期范围:" first day "至" last day, then
// "发往:" and the destination box. Every result window's template gives
// these controls the same ids; where they stand differs by window.
struct DateRangeBar {
    enum Id : int {
        FirstDayId = 1077,
        LastDayId = 1078,
        DestinationId = 1019,
    };

    // Where each control stands, in dialog units.
    struct Places {
        QRect rangeLabel;
        QRect firstDay;
        QRect toLabel;
        QRect lastDay;
        QRect destinationLabel;
        QRect destination;
        // Whether the pickers show yyyy-MM-dd from the start rather than
        // the locale's short date.
        bool isoDates;
    };

    QDateEdit *firstDay = nullptr;
    QDateEdit *lastDay = nullptr;
    QComboBox *destination = nullptr;

    // Places the labels, the two date pickers and the destination lookup box
    // in this order; the form sets the tab order.
    static DateRangeBar Place(DialogBuilder &b, const Places &places);
};
