/*
 * Declares the about dialog, which owns its built form of controls.
 */
#pragma once

#include "AboutBoxForm.h"

#include <QDialog>

// The about box.
class AboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit AboutBox(QWidget *parent = nullptr);

private:
    AboutBoxForm m_Form;
};
