/*
 * Asks the close question through ShowMessage with No as the default, so only an explicit Yes
 * returns true.
 */
#include "CloseQuestion.h"

#include "MessageSeam.h"
#include "MessageTitles.h"

bool ConfirmClose(QWidget *owner, const QString &loss)
{
    return ShowMessage(owner, loss + QStringLiteral("\n\n确定要关闭吗？"), MessageTitle::Notice(), MessageIcon::Question,
                       MessageButtons::YesNoDefaultNo)
        == MessageAnswer::Yes;
}
