/*
 * Builds the restore notice's form and titles the window 数据恢复; there are no buttons to connect.
 */
#include "RestoreDialog.h"

#include "WindowSetup.h"

RestoreDialog::RestoreDialog(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(false))
{
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("数据恢复"), parent);
}
