#pragma once

#include "MessageBox.h"

#include <QList>

// While alive, records every message the program shows instead of showing it,
// and answers questions with the queued answers (then with the default).
class MessageRecorder
{
public:
    explicit MessageRecorder(MessageAnswer defaultAnswer = MessageAnswer::Yes);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    void queueAnswer(MessageAnswer answer) { m_Answers << answer; }

    const QList<MessageRequest> &messages() const { return m_Messages; }
    int count() const { return int(m_Messages.size()); }
    MessageRequest last() const { return m_Messages.value(m_Messages.size() - 1); }
    QStringList texts() const;
    // The texts of the messages shown with those buttons: the questions
    // alone, or every message but the questions.
    QStringList texts(MessageButtons buttons) const;
    void clear() { m_Messages.clear(); }

private:
    MessageAnswer answer(const MessageRequest &request);

    QList<MessageRequest> m_Messages;
    QList<MessageAnswer> m_Answers;
    MessageAnswer m_DefaultAnswer;
    MessageHandler m_Previous;
};
