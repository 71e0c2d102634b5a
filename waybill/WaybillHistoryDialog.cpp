/*
 * Shows one waybill's change history: builds the form, titles it with the number, places it over
 * the parent, fills the list and closes on the button.
 */
#include "WaybillHistoryDialog.h"

#include "ResultList.h"
#include "WindowSetup.h"

#include <QPushButton>

WaybillHistoryDialog::WaybillHistoryDialog(QWidget *parent, const QString &number, const ResultTable &history)
    : QDialog(parent, DialogWindowFlags(false))
{
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("修改记录 - 编号 %1").arg(number), parent, WindowPlace::OverParent);
    m_Form.list->SetResult(history);
    connect(m_Form.closeButton, &QPushButton::clicked, this, &QDialog::reject);
}
