#include "DatePicker.h"

DatePicker::DatePicker(const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
}

bool DatePicker::focusNextPrevChild(bool next)
{
    // QDateEdit would take Tab to walk its own sections.
    return QWidget::focusNextPrevChild(next);
}
