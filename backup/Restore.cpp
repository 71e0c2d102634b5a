#include "Restore.h"

#include "WindowSetup.h"

CRestore::CRestore(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(false))
{
    setWindowTitle(QStringLiteral("数据恢复"));
    m_Form.Build(this);
    setFixedSize(size());
    CentreOnScreen(this, parent);
}
