#pragma once

#include "FormAlignmentForm.h"
#include "PrintSettings.h"

#include <QDialog>

// 套打设置: where waybills land on the preprinted form. The clerk prints the
// calibration page, lays it on a form against the light, and enters how far
// to move; 保存 writes the settings to Config.dat for every later printout.
class FormAlignmentDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FormAlignmentDialog(QWidget *parent = nullptr);

private:
    // Checks the fields and writes them; stays open with a message otherwise.
    void OnSave();
    // Prints the calibration page with the values in the fields, unsaved.
    void OnCalibrate();

    void showSettings(const PrintSettings &settings);
    // The settings in the fields, or false after saying which one is wrong.
    bool typedSettings(PrintSettings *settings);

    FormAlignmentForm m_Form;
};
