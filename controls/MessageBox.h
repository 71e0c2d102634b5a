#pragma once

#include <QString>
#include <functional>

class QWidget;

// Every message the program shows goes through ShowMessage, so that tests can
// replace the real message box with a recorder that also answers questions.

enum class MessageIcon { Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    QWidget *owner = nullptr;
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
};

using MessageHandler = std::function<MessageAnswer(const MessageRequest &)>;

MessageAnswer ShowMessage(QWidget *owner, const QString &text, const QString &title,
                          MessageIcon icon, MessageButtons buttons = MessageButtons::Ok);

// Replaces the handler; returns the previous one. An empty handler restores
// the real message box.
MessageHandler SetMessageHandler(MessageHandler handler);

// The real message box, modal to its owner (or application-modal without one).
MessageAnswer ShowMessageBox(const MessageRequest &request);
