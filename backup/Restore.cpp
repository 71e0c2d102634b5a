/*
 * Builds CRestore's form on the dialog and titles it 数据恢复.
 */
#include "Restore.h"

#include "WindowSetup.h"

CRestore::CRestore(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(false))
{
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("数据恢复"), parent);
}
