#pragma once

#include "DateRangeBar.h"
#include "FieldCheck.h"
#include "ResultTable.h"

#include <QList>
#include <utility>

class ResultList;
class DialogBuilder;
class QComboBox;
class QDateEdit;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

// The controls of the pickup management window, placed in
// dialog units and named by their ids.
struct PickupForm {
    enum Id : int {
        FirstDayPicker = DateRangeBar::FirstDayId,
        LastDayPicker = DateRangeBar::LastDayId,
        DestinationBox = DateRangeBar::DestinationId,
        ReceiverEdit = 1142,
        NumberEdit = 1006,
        StateFilterBox = 1145,
        QueryButton = 1074,
        UnlockButton = 1094,
        ResultList = 1061,
        FreightEdit = 1138,
        FreightReceivedEdit = 1139,
        PayMethodEdit = 1023,
        CollectedEdit = 1140,
        CollectedReceivedEdit = 1141,
        AdvancedEdit = 1133,
        AdvancedReceivedEdit = 1134,
        StateEdit = 1127,
        StatePickerBox = 1148,
        RemarksEdit = 1029,
        AdvancedLabel = 1126,
        AdvancedReceivedLabel = 1128,
        StateLabel = 1060,
        RemarksLabel = 1059,
        ChargedTotalsLabel = 1118,
        ReceivedTotalsLabel = 1119,
        ExportButton = 1147,
        ConfirmButton = 1075,
    };

    // the filters
    QDateEdit *firstDay = nullptr;
    QDateEdit *lastDay = nullptr;
    QComboBox *destination = nullptr;
    QLineEdit *receiver = nullptr;
    QLineEdit *number = nullptr;
    QComboBox *stateFilter = nullptr;
    QPushButton *queryButton = nullptr;
    QPushButton *unlockButton = nullptr;
    ::ResultList *list = nullptr;
    // 款项状态: the edit group
    QLineEdit *freight = nullptr;
    QLineEdit *freightReceived = nullptr;
    QLineEdit *payMethod = nullptr;
    QLineEdit *collected = nullptr;
    QLineEdit *collectedReceived = nullptr;
    QLineEdit *advanced = nullptr;
    QLineEdit *advancedReceived = nullptr;
    QLineEdit *state = nullptr;
    QComboBox *statePicker = nullptr;
    QLineEdit *remarks = nullptr;
    QLabel *chargedTotals = nullptr;
    QLabel *receivedTotals = nullptr;
    QPushButton *exportButton = nullptr;
    QPushButton *confirmButton = nullptr;

    // Builds the controls on dialog and sets their tab order.
    void Build(QDialog *dialog);

    // The edit group's fields, each with the waybill field it shows.
    QList<std::pair<int, QLineEdit *>> PickupFields() const;
    // The fields that hold amounts.
    QList<NamedField> AmountFields() const;

private:
    void buildFilters(DialogBuilder &b);
    void buildList(DialogBuilder &b);
    void buildEditGroup(DialogBuilder &b);
    void buildTotalsAndButtons(DialogBuilder &b);
    void setTabOrder();
};
