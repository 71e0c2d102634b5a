#pragma once

#include "DateRangeBar.h"

#include <QMap>

class ResultList;
class DialogBuilder;
class QComboBox;
class QDateEdit;
class QDialog;
class QLineEdit;
class QPushButton;

// The controls of the waybill maintenance window, placed in
// dialog units and named by their ids.
struct WaybillMaintenanceForm {
    enum Id : int {
        FirstDate = DateRangeBar::FirstDayId,
        LastDate = DateRangeBar::LastDayId,
        DestinationFilter = DateRangeBar::DestinationId,
        QueryButton = 1074,
        DeleteButton = 1093,
        EditButton = 1094,
        ResultList = 1061,
        // 单据修改
        DestinationEdit = 1020,
        ReceiverEdit = 1021,
        ReceiverPhoneEdit = 1022,
        AddressEdit = 1134,
        AddressLabel = 1058,
        GoodsNameEdit = 1060,
        PiecesEdit = 1135,
        WeightEdit = 1136,
        FreightEdit = 1138,
        InsuredEdit = 1139,
        PayMethodEdit = 1023,
        CollectedEdit = 1140,
        AdvancedEdit = 1133,
        AdvancedLabel = 1126,
        SenderEdit = 1063,
        SenderPhoneEdit = 1137,
        RemarksEdit = 1029,
        RemarksLabel = 1059,
        ConfirmButton = 1075,
        FormPrintButton = 1095,
        PlainPrintButton = 1096,
        HistoryButton = 1097,
    };

    // query bar
    QDateEdit *firstDate = nullptr;
    QDateEdit *lastDate = nullptr;
    QComboBox *destination = nullptr;
    QPushButton *queryButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QPushButton *editButton = nullptr;
    ::ResultList *list = nullptr;
    // The fifteen fields of the edit group, by the OrderField they show.
    QMap<int, QLineEdit *> fields;
    QPushButton *confirmButton = nullptr;
    QPushButton *formPrintButton = nullptr;
    QPushButton *plainPrintButton = nullptr;
    QPushButton *historyButton = nullptr;

    // Builds the controls on dialog and sets their tab order.
    void Build(QDialog *dialog);

private:
    void buildQueryBar(DialogBuilder &b);
    void buildResultList(DialogBuilder &b);
    void buildEditGroup(DialogBuilder &b);
    void setTabOrder();
};
