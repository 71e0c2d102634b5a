/*
 * Turns store outcomes into message boxes for the reference-data windows. Each public function
 * comes down to ShowMessage with a title and an icon, plus yes/no buttons for a delete. The bool
 * each one returns tells the caller whether to refresh its list.
 */
#include "Notices.h"

#include "DatabaseSession.h"

namespace {

void tellAdded(QWidget *owner)
{
    TellNotice(owner, QStringLiteral("数据添加成功!"));
}

// Shared by change and delete. Done shows the success text and returns true. NoRow shows the
// not-found text and returns false. Failed shows nothing, since the failure was reported where it
// happened, and returns false.
bool tellOutcome(QWidget *owner, RowChange change, const QString &done, const QString &nothingDone)
{
    switch (change) {
    case RowChange::Done:
        TellNotice(owner, done);
        return true;
    case RowChange::NoRow:
        ShowMessage(owner, nothingDone, MessageTitle::Notice(), MessageIcon::Information);
        return false;
    case RowChange::Failed:
        break;
    }
    return false;
}

} // namespace

void TellNotice(QWidget *owner, const QString &text)
{
    ShowMessage(owner, text, MessageTitle::Notice(), MessageIcon::NoIcon);
}

void TellCheck(QWidget *owner, const QString &text, MessageIcon icon)
{
    ShowMessage(owner, text, MessageTitle::Info(), icon);
}

bool TellAddition(QWidget *owner, Insertion outcome, const QString &duplicateText, DuplicateTold told)
{
    switch (outcome) {
    case Insertion::Done: tellAdded(owner); return true;
    // A duplicate still returns true because the database answered, so the caller reloads its list
    // even though nothing was added.
    case Insertion::Duplicate:
        if (told == DuplicateTold::AsNotice)
            TellNotice(owner, duplicateText);
        else
            TellCheck(owner, duplicateText);
        return true;
    case Insertion::Failed: return false;
    }
    return false;
}

bool TellChanged(QWidget *owner, RowChange change)
{
    return tellOutcome(owner, change, QStringLiteral("数据修改成功!"),
                       QStringLiteral("没有找到要修改的记录，没有修改任何数据!"));
}

bool TellDeleted(QWidget *owner, RowChange change)
{
    return tellOutcome(owner, change, QStringLiteral("数据删除成功!"),
                       QStringLiteral("没有找到要删除的记录，没有删除任何数据!"));
}

QString Named(const QString &noun, const QString &name)
{
    // An empty name gives the noun followed by an empty pair of quotation marks.
    return noun + QStringLiteral("“") + name + QStringLiteral("”");
}

bool ConfirmDelete(QWidget *owner, const QString &what)
{
    const QString question = QStringLiteral("确定要删除%1吗？删除后将不能恢复。").arg(what);
    // Only a Yes answer counts; any other answer gives false.
    return ShowMessage(owner, question, MessageTitle::Notice(), MessageIcon::Question, MessageButtons::YesNoDefaultNo)
        == MessageAnswer::Yes;
}
