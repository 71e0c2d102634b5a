#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A pair of arrows beside an edit field (its buddy) that step the whole
// number in the field by one within a range; the up and down keys in the
// field step it too.
class UpDownControl : public QWidget
{
    Q_OBJECT

public:
    explicit UpDownControl(QWidget *parent = nullptr);

    void SetBuddy(QLineEdit *buddy);
    void SetRange(int lower, int upper);
    void SetPos(int position);
    int GetPos() const { return m_Position; }

    // Steps the buddy's number (or the position, when the buddy holds no
    // number) by delta, kept within the range.
    void Step(int delta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_Up;
    QToolButton *m_Down;
    QLineEdit *m_Buddy = nullptr;
    int m_Lower = 0;
    int m_Upper = 100;
    int m_Position = 0;
};
