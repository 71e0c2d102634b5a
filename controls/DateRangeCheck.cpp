/*
 * Checks that a query period does not end before it starts, and tells the clerk when it does.
 */
#include "DateRangeCheck.h"

#include "MessageSeam.h"
#include "MessageTitles.h"

#include <QDateEdit>

QString DateRangeProblem(const QDate &first, const QDate &last)
{
    // Equal days pass, so a period of one day is valid.
    if (!(last < first))
        return {};
    const QString format = QStringLiteral("yyyy-MM-dd");
    return QStringLiteral("结束日期 %1 早于开始日期 %2，这段日期里不会有单据。\n\n"
                          "请把结束日期改为开始日期当天或以后，再查询。")
        .arg(last.toString(format), first.toString(format));
}

bool CheckDateRange(QWidget *owner, QDateEdit *first, QDateEdit *last)
{
    const QString problem = DateRangeProblem(first->date(), last->date());
    if (problem.isEmpty())
        return true;
    ShowMessage(owner, problem, MessageTitle::Notice(), MessageIcon::Warning);
    // The cursor goes to the last day's picker because the message asks for the end date to be
    // changed.
    last->setFocus(Qt::OtherFocusReason);
    return false;
}
