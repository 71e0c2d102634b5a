/*
 * Polls every 20 ms for a message box that is the active modal widget, records its text, runs the
 * optional callback and then presses Return on it.
 */
#include "MessageBoxCloser.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

MessageBoxCloser::MessageBoxCloser(std::function<void(int boxes)> beforeClosing)
    : m_BeforeClosing(std::move(beforeClosing))
{
    connect(&m_Timer, &QTimer::timeout, this, &MessageBoxCloser::closeShownBox);
    m_Timer.start(20);
}

void MessageBoxCloser::closeShownBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    // A box that is not yet the active window is left alone and tried again on a later tick.
    if (!box || !box->isActiveWindow())
        return;
    m_Texts << box->text();
    // The count passed includes the box about to close, so the first box gives 1.
    if (m_BeforeClosing)
        m_BeforeClosing(int(m_Texts.size()));
    QTest::keyClick(box, Qt::Key_Return);
}
