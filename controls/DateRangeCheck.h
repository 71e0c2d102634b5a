#pragma once

#include <QDate>
#include <QString>

class QDateEdit;
class QWidget;

// What is wrong with a period from first to last day, told to the clerk;
// empty when it holds at least one day.
QString DateRangeProblem(const QDate &first, const QDate &last);

// Before a query over the period the two pickers show: a period ending
// before it starts is told to the clerk, the last day's picker gets the
// cursor, and false is returned.
bool CheckDateRange(QWidget *owner, QDateEdit *first, QDateEdit *last);
