/*
 * Places the go-to-page controls on the dialog in dialog units. It ties the label and the up-down
 * control to the page box.
 */
#include "GoToPageForm.h"

#include "DialogBuilder.h"
#include "UpDownControl.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void GoToPageForm::Build(QDialog *dialog)
{
    DialogBuilder b(dialog, 8, 149, 55);
    QLabel *label = b.label(QStringLiteral("页码(&P)："), 26, 10, 34, 8);
    page = b.edit(PageEdit, 60, 7, 50, 14);
    label->setBuddy(page);
    upDown = b.place(new UpDownControl, PageUpDown, 111, 7, 11, 14);
    upDown->SetBuddy(page);
    okButton = b.button(OkButton, QStringLiteral("确定"), 19, 34, 50, 14);
    // Because 确定 is the default button, Enter in the page box presses it.
    okButton->setDefault(true);
    cancelButton = b.button(CancelButton, QStringLiteral("取消"), 81, 34, 50, 14);
}
