#pragma once

#include "DialogUnits.h"

#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

// Places the controls of a dialog template: positions and sizes in dialog
// units of the dialog's font, each control named by its id ("1100") so that
// code and tests find it with findChild.
class DialogBuilder
{
public:
    // Gives the dialog the template's font and client size.
    DialogBuilder(QWidget *dialog, int pointSize, int width, int height);

    const DialogUnits &units() const { return m_Units; }

    // Any control: named by id (or by name when id is 0) and placed.
    template <typename Control>
    Control *place(Control *control, int id, int x, int y, int w, int h)
    {
        setUp(control, id, x, y, w, h);
        return control;
    }

    QLabel *label(const QString &text, int x, int y, int w, int h, int id = 0);
    QLineEdit *edit(int id, int x, int y, int w, int h);
    QLineEdit *passwordEdit(int id, int x, int y, int w, int h);
    QPushButton *button(int id, const QString &text, int x, int y, int w, int h);
    QRadioButton *radio(int id, const QString &text, int x, int y, int w, int h);
    QCheckBox *checkBox(int id, const QString &text, int x, int y, int w, int h);
    QGroupBox *group(const QString &text, int x, int y, int w, int h);
    QComboBox *comboBox(int id, int x, int y, int w, int h, bool editable);
    // An etched line (w or h of 1) or frame.
    QFrame *etched(int id, int x, int y, int w, int h);

private:
    void setUp(QWidget *control, int id, int x, int y, int w, int h);

    QWidget *m_Dialog;
    DialogUnits m_Units;
};
