/*
 * Builds the date-range head of a result window through DialogBuilder, placing each control by a
 * rectangle in dialog units.
 */
#include "DateRangeBar.h"

#include "DatePicker.h"
#include "DialogBuilder.h"
#include "LookupBox.h"

#include <QComboBox>

namespace {

void placeLabel(DialogBuilder &b, const QString &text, const QRect &place)
{
    b.label(text, place.x(), place.y(), place.width(), place.height());
}

QDateEdit *placePicker(DialogBuilder &b, int id, const QRect &place, bool isoDate)
{
    // Each picker gets its fixed id; the display format changes only for isoDates, else the
    // locale's default stays.
    auto *picker = b.place(new DatePicker, id, place.x(), place.y(), place.width(), place.height());
    if (isoDate)
        picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return picker;
}

} // namespace

DateRangeBar DateRangeBar::Place(DialogBuilder &b, const Places &places)
{
    DateRangeBar bar;
    // Labels are placed without an id, as only the pickers and the box are looked up.
    placeLabel(b, QStringLiteral("日期范围:"), places.rangeLabel);
    bar.firstDay = placePicker(b, FirstDayId, places.firstDay, places.isoDates);
    placeLabel(b, QStringLiteral("至"), places.toLabel);
    bar.lastDay = placePicker(b, LastDayId, places.lastDay, places.isoDates);
    placeLabel(b, QStringLiteral("发往:"), places.destinationLabel);
    const QRect &box = places.destination;
    // The destination box is created editable, then handed to MakeLookupBox.
    bar.destination = b.comboBox(DestinationId, box.x(), box.y(), box.width(), box.height(), true);
    MakeLookupBox(bar.destination);
    return bar;
}
