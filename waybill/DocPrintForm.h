#pragma once

class DialogBuilder;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class WaybillEntryList;

// The controls of the waybill entry window (template 136), placed in dialog
// units and named by their ids.
struct DocPrintForm {
    // 票据信息
    QDateEdit *date = nullptr;        // 1007
    QLineEdit *number = nullptr;      // 1006
    QLineEdit *issuer = nullptr;      // 1008
    QCheckBox *manualNumber = nullptr; // 1140
    // 收货信息
    QComboBox *destination = nullptr;   // 1019
    QComboBox *receiver = nullptr;      // 1020
    QComboBox *receiverPhone = nullptr; // 1021
    QLineEdit *address = nullptr;       // 1057
    // 货物信息
    QComboBox *goodsName = nullptr;    // 1090
    QLineEdit *pieces = nullptr;       // 1013
    QLineEdit *weight = nullptr;       // 1017
    QComboBox *payMethod = nullptr;    // 1026
    QLineEdit *freight = nullptr;      // 1018
    QLineEdit *insured = nullptr;      // 1015
    QRadioButton *collect = nullptr;   // 1118 代收
    QRadioButton *advance = nullptr;   // 1119 垫付
    QLabel *goodsAmountLabel = nullptr; // 1126
    QLineEdit *goodsAmount = nullptr;  // 1016
    // 发货信息
    QComboBox *sender = nullptr;      // 1053
    QComboBox *senderPhone = nullptr; // 1054
    QLineEdit *remarks = nullptr;     // 1012
    // below the groups
    WaybillEntryList *list = nullptr;   // 1025
    QCheckBox *singleRecord = nullptr;  // 1127
    QPushButton *addButton = nullptr;   // 1027
    QPushButton *saveButton = nullptr;  // 1028
    QPushButton *plainPrintButton = nullptr; // 1125

    // Builds the controls on dialog and sets their tab order.
    void Build(QDialog *dialog);

private:
    void buildTicketGroup(DialogBuilder &b);
    void buildReceiverGroup(DialogBuilder &b);
    void buildGoodsGroup(DialogBuilder &b);
    void buildSenderGroup(DialogBuilder &b);
    void buildListAndButtons(DialogBuilder &b);
    void setTabOrder();
};
