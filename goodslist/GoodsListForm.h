#pragma once

#include "DateRangeBar.h"

class ResultList;
class DialogBuilder;
class TabbedLabel;
class QComboBox;
class QDateEdit;
class QDialog;
class QPushButton;

// The controls of the goods list window, placed in dialog
// units and named by their ids.
struct GoodsListForm {
    enum Id : int {
        FirstDayEdit = DateRangeBar::FirstDayId,
        LastDayEdit = DateRangeBar::LastDayId,
        DestinationBox = DateRangeBar::DestinationId,
        QueryButton = 1074,
        ExportButton = 1070,
        PrintButton = 1071,
        ResultList = 1061,
        TotalsLine = 1118,
    };

    QDateEdit *firstDay = nullptr;
    QDateEdit *lastDay = nullptr;
    QComboBox *destination = nullptr;
    QPushButton *queryButton = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *printButton = nullptr;
    ::ResultList *list = nullptr;
    TabbedLabel *totals = nullptr;

    // Builds the controls on dialog and sets their tab order.
    void Build(QDialog *dialog);

private:
    void buildQueryBar(DialogBuilder &b);
    void buildList(DialogBuilder &b);
};
