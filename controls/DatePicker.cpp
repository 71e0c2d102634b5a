#include "DatePicker.h"

DatePicker::DatePicker(const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
    setCalendarPopup(true);
}

bool DatePicker::focusNextPrevChild(bool next)
{
    // QDateEdit would take Tab to walk its own sections.
    return QWidget::focusNextPrevChild(next);
}
