#include "DatePicker.h"

DatePicker::DatePicker(QWidget *parent)
    : QDateEdit(QDate::currentDate(), parent)
{
    setCalendarPopup(true);
}

bool DatePicker::focusNextPrevChild(bool next)
{
    // QDateEdit would walk its sections first.
    return QWidget::focusNextPrevChild(next);
}
