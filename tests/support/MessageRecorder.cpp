/*
 * Installs its own message handler on construction and reinstates the previous one on destruction;
 * every request the program makes goes through answer, which records it and picks the reply.
 */
#include "MessageRecorder.h"

#include <QStringList>

MessageRecorder::MessageRecorder(MessageAnswer defaultAnswer)
    : m_DefaultAnswer(defaultAnswer)
{
    m_Previous = SetMessageHandler([this](const MessageRequest &request) { return answer(request); });
}

MessageRecorder::~MessageRecorder()
{
    SetMessageHandler(m_Previous);
}

QStringList MessageRecorder::texts() const
{
    QStringList result;
    for (const MessageRequest &message : m_Messages)
        result << message.text;
    return result;
}

QStringList MessageRecorder::texts(MessageButtons buttons) const
{
    QStringList result;
    for (const MessageRequest &message : m_Messages) {
        if (message.buttons == buttons)
            result << message.text;
    }
    return result;
}

MessageAnswer MessageRecorder::answer(const MessageRequest &request)
{
    m_Messages << request;
    // Messages with only an Ok button are answered Ok and use up no queued answer.
    if (request.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    // Questions take queued answers first in, first out; once the queue is empty every further
    // question gets the default given to the constructor.
    return m_Answers.isEmpty() ? m_DefaultAnswer : m_Answers.takeFirst();
}
