/*
 * Lays out the history dialog at 8 points on a 560 by 250 unit area: a result list with grid lines
 * and whole-row selection, and a default close button.
 */
#include "WaybillHistoryForm.h"

#include "DialogBuilder.h"
#include "ResultList.h"
#include "WaybillHistory.h"

#include <QDialog>
#include <QPushButton>

void WaybillHistoryForm::Build(QDialog *dialog)
{
    DialogBuilder b(dialog, 8, 560, 250);
    list = b.place(new ::ResultList, HistoryList, 7, 7, 546, 212);
    list->SetColumns(WaybillHistoryColumns());
    list->SetExtendedStyle(::ResultList::GridLines | ::ResultList::FullRowSelect);
    closeButton = b.button(CloseButton, QStringLiteral("关闭"), 491, 226, 62, 18);
    closeButton->setDefault(true);
}
