#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

// While alive, closes every real message box soon after it shows, as a
// clerk pressing 确定 (Enter) would, and keeps the texts of the boxes it
// closed. For tests of what happens around the program's own box, such as
// the focus it hands back; beforeClosing runs with the count of boxes seen.
class MessageBoxCloser : public QObject
{
public:
    explicit MessageBoxCloser(std::function<void(int boxes)> beforeClosing = {});

    const QStringList &texts() const { return m_Texts; }

private:
    void closeShownBox();

    std::function<void(int)> m_BeforeClosing;
    QTimer m_Timer;
    QStringList m_Texts;
};
