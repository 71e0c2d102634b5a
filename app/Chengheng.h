/*
 * Declares an about dialog that holds a ChenghengForm of controls.
 */
#pragma once

#include "ChenghengForm.h"

#include <QDialog>

// The about box.
class CChengheng : public QDialog
{
    Q_OBJECT

public:
    explicit CChengheng(QWidget *parent = nullptr);

private:
    ChenghengForm m_Form;
};
