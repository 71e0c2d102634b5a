/*
 * Lays out the alignment dialog's controls in dialog units through DialogBuilder and keeps
 * pointers to them. FormAlignmentDialog reads and focuses the controls through these pointers.
 * Field maps a field reported by validation back to its edit, so the dialog can select the faulty
 * value.
 */
#include "FormAlignmentForm.h"

#include "DialogBuilder.h"
#include "WindowSetup.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void FormAlignmentForm::Build(QDialog *dialog)
{
    // The arguments give an 9-point font and a 260 by 128 dialog, as the entry form passes
    // FontPoints, DialogWidth and DialogHeight.
    DialogBuilder b(dialog, 9, 260, 128);
    b.label(QStringLiteral("套打分辨率："), 10, 12, 62, 10);
    formDpi = b.edit(FormDpiEdit, 74, 10, 50, 14);
    b.label(QStringLiteral("点/英寸（60～1200）"), 130, 12, 120, 10);
    b.label(QStringLiteral("水平偏移："), 10, 34, 62, 10);
    offsetX = b.edit(OffsetXEdit, 74, 32, 50, 14);
    b.label(QStringLiteral("0.1 毫米，向右为正（±500）"), 130, 34, 120, 10);
    b.label(QStringLiteral("垂直偏移："), 10, 56, 62, 10);
    offsetY = b.edit(OffsetYEdit, 74, 54, 50, 14);
    b.label(QStringLiteral("0.1 毫米，向下为正（±500）"), 130, 56, 120, 10);
    b.label(QStringLiteral("打  印  机："), 10, 78, 62, 10);
    printer = b.comboBox(PrinterBox, 74, 76, 176, 14, false);

    calibrateButton = b.button(CalibrateButton, QStringLiteral("打印校准页(&C)"), 10, 102, 70, 16);
    saveButton = b.button(SaveButton, QStringLiteral("保存(&S)"), 130, 102, 56, 16);
    cancelButton = b.button(CancelButton, QStringLiteral("取消"), 194, 102, 56, 16);
    // Enter saves unless another button has focus.
    saveButton->setDefault(true);
    // Runs top to bottom through the fields, then left to right through the buttons.
    SetTabOrder({formDpi, offsetX, offsetY, printer, calibrateButton, saveButton, cancelButton});
}

QLineEdit *FormAlignmentForm::Field(PrintSettingsField field) const
{
    switch (field) {
    case PrintSettingsField::FormDpi: return formDpi;
    case PrintSettingsField::OffsetX: return offsetX;
    case PrintSettingsField::OffsetY: return offsetY;
    }
    // Reached only for a value outside the three cases, so the caller still gets a real edit to
    // focus.
    return formDpi;
}
