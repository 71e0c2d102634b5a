/*
 * Builds the about box from its form, fixes the window at the size the form gave it and closes on
 * the button.
 */
#include "Chengheng.h"

#include "WindowSetup.h"

#include <QPushButton>

CChengheng::CChengheng(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(false))
{
    setWindowTitle(QStringLiteral("关于澄衡物流管理软件"));
    m_Form.Build(this);
    setFixedSize(size());
    connect(m_Form.closeButton, &QPushButton::clicked, this, &QDialog::accept);
}
