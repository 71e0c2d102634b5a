/*
 * Two auto-repeating arrow buttons step a whole number kept within a lower and upper bound, and
 * write it into a buddy line edit when one is set. The buttons and the buddy's Up and Down keys
 * all go through Step, which reads the buddy's number, adds the step, clamps it and writes it
 * back. The keys work only after SetBuddy.
 */
#include "UpDownControl.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

UpDownControl::UpDownControl(QWidget *parent)
    : QWidget(parent)
    , m_Up(new QToolButton(this))
    , m_Down(new QToolButton(this))
{
    m_Up->setArrowType(Qt::UpArrow);
    m_Down->setArrowType(Qt::DownArrow);
    for (QToolButton *arrow : {m_Up, m_Down}) {
        arrow->setAutoRepeat(true);
        // The arrows take no focus, so clicking them leaves the caret in the buddy.
        arrow->setFocusPolicy(Qt::NoFocus);
    }
    m_Up->setObjectName(QStringLiteral("up"));
    m_Down->setObjectName(QStringLiteral("down"));
    connect(m_Up, &QToolButton::clicked, this, [this] { Step(1); });
    connect(m_Down, &QToolButton::clicked, this, [this] { Step(-1); });
}

void UpDownControl::SetBuddy(QLineEdit *buddy)
{
    m_Buddy = buddy;
    buddy->installEventFilter(this);
}

void UpDownControl::SetRange(int lower, int upper)
{
    m_Lower = lower;
    // An upper bound below the lower one is raised to it, and the position is clamped again into
    // the new range.
    m_Upper = std::max(lower, upper);
    SetPos(m_Position);
}

void UpDownControl::SetPos(int position)
{
    m_Position = std::clamp(position, m_Lower, m_Upper);
}

void UpDownControl::Step(int delta)
{
    bool isNumber = false;
    const int typed = m_Buddy ? m_Buddy->text().trimmed().toInt(&isNumber) : 0;
    // Adding in long long keeps the largest int plus one from overflowing before the clamp.
    // Example: range 0 to 10 with "12" typed gives 10 on Up; with "abc" typed and position 4, Up
    // gives 5.
    SetPos(int(std::clamp<long long>((isNumber ? typed : m_Position) + (long long)delta, m_Lower, m_Upper)));
    if (m_Buddy)
        m_Buddy->setText(QString::number(m_Position));
}

bool UpDownControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_Buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Step(key == Qt::Key_Up ? 1 : -1);
            // The key is consumed, so the line edit never sees it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDownControl::resizeEvent(QResizeEvent *)
{
    // Example: a height of 21 gives the up arrow 10 pixels and the down arrow 11.
    const int half = height() / 2;
    m_Up->setGeometry(0, 0, width(), half);
    m_Down->setGeometry(0, half, width(), height() - half);
}
