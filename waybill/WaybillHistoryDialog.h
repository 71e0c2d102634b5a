#pragma once

#include "WaybillHistoryForm.h"

#include <QDialog>

class ResultTable;

// 修改记录: the change history of one stored waybill, newest entry first,
// one row for each changed field.
class WaybillHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    WaybillHistoryDialog(QWidget *parent, const QString &number, const ResultTable &history);

private:
    WaybillHistoryForm m_Form;
};
