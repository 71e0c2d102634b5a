#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every message the program shows goes through ShowMessage. The program
// installs the real message box at start; tests install a recorder that also
// answers questions; without either, messages go to standard error.

// NoIcon: a plain OK box (MB_OK alone).
enum class MessageIcon { Information, Warning, Error, Question, NoIcon };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    QWidget *owner = nullptr;
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
    // The answer Enter gives to a question before the user picks another.
    MessageAnswer defaultAnswer = MessageAnswer::Yes;
};

using MessageHandler = std::function<MessageAnswer(const MessageRequest &)>;

MessageAnswer ShowMessage(QWidget *owner, const QString &text, const QString &title,
                          MessageIcon icon, MessageButtons buttons = MessageButtons::Ok,
                          MessageAnswer defaultAnswer = MessageAnswer::Yes);

// Replaces the handler; returns the previous one. An empty handler sends
// messages to standard error again, answering questions with No.
MessageHandler SetMessageHandler(MessageHandler handler);
