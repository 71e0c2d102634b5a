#pragma once

#include <QDate>
#include <QDateEdit>

// The date picker of the windows: opens a calendar, and Tab (or Enter made
// Tab) leaves it for the next control, as the arrow keys move between its
// year, month and day.
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DatePicker(const QDate &date = QDate::currentDate(), QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
};
