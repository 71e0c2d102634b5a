/*
 * Maps a MessageRequest onto a modal QMessageBox, and the pressed button back onto a
 * MessageAnswer. InstallMessageBox registers ShowMessageBox through SetMessageHandler, so the
 * program's messages reach it.
 */
#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::NoIcon: return QMessageBox::NoIcon;
    }
    // Reached only for a value outside the enum's listed ones; such a request gets no icon.
    return QMessageBox::NoIcon;
}

} // namespace

MessageAnswer ShowMessageBox(const MessageRequest &request)
{
    const bool yesNo = request.buttons == MessageButtons::YesNo;
    QMessageBox box(boxIcon(request.icon), request.title, request.text,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, request.owner);
    if (yesNo)
        box.setDefaultButton(request.defaultAnswer == MessageAnswer::No ? QMessageBox::No : QMessageBox::Yes);
    // The window the clerk worked in gets the focus back when the box closes,
    // also when the box has no owner.
    const QPointer<QWidget> active = QApplication::activeWindow();
    const int pressed = box.exec();
    if (active && active->isVisible())
        active->activateWindow();
    // A box with only OK answers Ok, whatever closed it.
    if (!yesNo)
        return MessageAnswer::Ok;
    // Any other result, such as closing a yes/no box without choosing, counts as No.
    return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void InstallMessageBox()
{
    SetMessageHandler(ShowMessageBox);
}
