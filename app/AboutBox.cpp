/*
 * Shows the about box: the form builds its controls, and the close button accepts the dialog.
 */
#include "AboutBox.h"

#include "WindowSetup.h"

#include <QPushButton>

AboutBox::AboutBox(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(false))
{
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("关于澄衡物流管理软件"), parent, WindowPlace::OverParent);
    connect(m_Form.closeButton, &QPushButton::clicked, this, &QDialog::accept);
}
