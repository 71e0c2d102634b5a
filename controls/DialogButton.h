#pragma once

#include <QPushButton>

// A dialog's push button. Enter presses it while it has the focus, as Space
// does, but it never becomes the dialog's default button on its own: Enter in
// a field presses only a button the window makes its default.
class DialogButton : public QPushButton
{
public:
    explicit DialogButton(const QString &text, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
