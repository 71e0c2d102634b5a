/*
 * Creates a dialog's controls at positions given in dialog units. The constructor sets the
 * dialog's font and size, and m_Units turns unit rectangles into pixels for that font. Each
 * factory method creates one control and hands it to place. setUp parents a control to the dialog,
 * names it by its id and sets its geometry.
 */
#include "DialogBuilder.h"

#include "DialogButton.h"
#include "DialogFont.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

DialogBuilder::DialogBuilder(QWidget *dialog, int pointSize, int width, int height)
    : m_Dialog(dialog)
    , m_Units(DialogFont(pointSize))
{
    dialog->setFont(DialogFont(pointSize));
    dialog->resize(m_Units.size(width, height));
}

void DialogBuilder::setUp(QWidget *control, int id, int x, int y, int w, int h)
{
    control->setParent(m_Dialog);
    // Id 0 means no id, as for group boxes; such controls keep no object name.
    if (id != 0)
        control->setObjectName(QString::number(id));
    control->setGeometry(m_Units.rect(x, y, w, h));
}

QLabel *DialogBuilder::label(const QString &text, int x, int y, int w, int h, int id)
{
    return place(new QLabel(text), id, x, y, w, h);
}

QLineEdit *DialogBuilder::edit(int id, int x, int y, int w, int h)
{
    return place(new QLineEdit, id, x, y, w, h);
}

QLineEdit *DialogBuilder::passwordEdit(int id, int x, int y, int w, int h)
{
    QLineEdit *edit = this->edit(id, x, y, w, h);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QPushButton *DialogBuilder::button(int id, const QString &text, int x, int y, int w, int h)
{
    return place(new DialogButton(text), id, x, y, w, h);
}

QRadioButton *DialogBuilder::radio(int id, const QString &text, int x, int y, int w, int h)
{
    return place(new QRadioButton(text), id, x, y, w, h);
}

QCheckBox *DialogBuilder::checkBox(int id, const QString &text, int x, int y, int w, int h)
{
    return place(new QCheckBox(text), id, x, y, w, h);
}

QGroupBox *DialogBuilder::group(const QString &text, int x, int y, int w, int h)
{
    return place(new QGroupBox(text), 0, x, y, w, h);
}

QComboBox *DialogBuilder::comboBox(int id, int x, int y, int w, int h, bool editable)
{
    auto *box = place(new QComboBox, id, x, y, w, h);
    box->setEditable(editable);
    return box;
}

QFrame *DialogBuilder::etched(int id, int x, int y, int w, int h)
{
    auto *frame = place(new QFrame, id, x, y, w, h);
    // A width or height of at most one unit makes a line rather than a box; e.g. etched(id, 10,
    // 40, 200, 1) gives a horizontal line.
    if (w <= 1)
        frame->setFrameShape(QFrame::VLine);
    else if (h <= 1)
        frame->setFrameShape(QFrame::HLine);
    else
        frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Sunken);
    // Lines gain one pixel across their thin direction, added after the unit-to-pixel conversion.
    if (w <= 1 || h <= 1)
        frame->setGeometry(frame->geometry().adjusted(0, 0, w <= 1 ? 1 : 0, h <= 1 ? 1 : 0));
    return frame;
}
