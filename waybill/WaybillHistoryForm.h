#pragma once

class QDialog;
class QPushButton;
class ResultList;

// The controls of the change history of one waybill, placed in dialog units.
struct WaybillHistoryForm {
    enum Id : int {
        HistoryList = 1001,
        CloseButton = 1002,
    };

    ::ResultList *list = nullptr;
    QPushButton *closeButton = nullptr;

    void Build(QDialog *dialog);
};
