#pragma once

#include "RestoreForm.h"

#include <QDialog>

// The restore notice: restoring a backup is done by hand, by the
// administrator. It closes with Esc or its close box.
class RestoreDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RestoreDialog(QWidget *parent = nullptr);

private:
    RestoreForm m_Form;
};
