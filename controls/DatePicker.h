#pragma once

#include <QDateEdit>

// A date picker that today's date starts in, with a calendar drop-down. Tab
// leaves it as it leaves any other control; the arrow keys move between
// year, month and day.
class DatePicker : public QDateEdit
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
};
