/*
 * Routes every message through one replaceable handler kept in a function-local static. With no
 * handler installed, messages go to standard error, and SetMessageHandler swaps handlers and hands
 * back the old one.
 */
#include "MessageSeam.h"

#include <QTextStream>

namespace {

MessageHandler &currentHandler()
{
    // Created on the first call, and empty until a handler is set.
    static MessageHandler handler;
    return handler;
}

// Where no window can show it: a command-line tool, or before start-up.
MessageAnswer writeToStandardError(const MessageRequest &request)
{
    QTextStream err(stderr);
    err << request.title << QLatin1Char(' ') << request.text << QLatin1Char('\n');
    // With no one to answer, an OK box gives Ok and a question gives No, whatever defaultAnswer
    // says.
    return request.buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
}

} // namespace

MessageAnswer ShowMessage(QWidget *owner, const QString &text, const QString &title,
                          MessageIcon icon, MessageButtons buttons, MessageAnswer defaultAnswer)
{
    const MessageRequest request{owner, text, title, icon, buttons, defaultAnswer};
    // An empty std::function tests false.
    if (const MessageHandler &handler = currentHandler())
        return handler(request);
    return writeToStandardError(request);
}

MessageHandler SetMessageHandler(MessageHandler handler)
{
    // The previous handler is returned, so a test can put it back.
    return std::exchange(currentHandler(), std::move(handler));
}
