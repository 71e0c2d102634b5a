/*
 * Holds the controls of the waybill entry window as pointers that stay null until Build fills
 * them, grouped as the window reads them: ticket, receiver, goods, sender, then the entry list and
 * its buttons. Each control has a distinct number in Id, and the window uses the ListMenu and menu
 * item numbers as object names for its context menu and actions. The window calls Build first in
 * its constructor, before it touches any pointer, because every other method of the window reaches
 * the controls through these fields.
 */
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

// The controls of the waybill entry window, placed in dialog
// units and named by their ids.
struct WaybillEntryForm {
    // Every value is distinct, though they are not in ascending order; a new control needs a
    // number not used here.
    enum Id : int {
        DateEdit = 1007,
        NumberEdit = 1006,
        IssuerEdit = 1008,
        ManualNumberCheck = 1140,
        DestinationBox = 1019,
        ReceiverBox = 1020,
        ReceiverPhoneBox = 1021,
        AddressEdit = 1057,
        AddressLabel = 1058,
        GoodsNameBox = 1090,
        PiecesEdit = 1013,
        WeightEdit = 1017,
        PayMethodBox = 1026,
        FreightEdit = 1018,
        InsuredEdit = 1015,
        CollectRadio = 1118,
        AdvanceRadio = 1119,
        GoodsAmountLabel = 1126,
        GoodsAmountEdit = 1016,
        SenderBox = 1053,
        SenderPhoneBox = 1054,
        RemarksLabel = 1059,
        RemarksEdit = 1012,
        EntryList = 1025,
        SingleRecordCheck = 1127,
        AddButton = 1027,
        SaveButton = 1028,
        PlainPrintButton = 1125,
        // The entry list's context menu and its items.
        ListMenu = 144,
        ModifyItem = 32778,
        DeleteItem = 32779,
        DeleteAllItem = 32780,
    };

    // 票据信息
    QDateEdit *date = nullptr;
    // Editable only while manualNumber is checked; otherwise the window keeps it read-only and
    // shows the generated number.
    QLineEdit *number = nullptr;
    QLineEdit *issuer = nullptr;
    // Switches number between the generated number and one typed by hand; the window keeps the
    // generated one aside meanwhile.
    QCheckBox *manualNumber = nullptr;
    // 收货信息
    QComboBox *destination = nullptr;
    QComboBox *receiver = nullptr;
    QComboBox *receiverPhone = nullptr;
    QLineEdit *address = nullptr;
    // 货物信息
    QComboBox *goodsName = nullptr;
    QLineEdit *pieces = nullptr;
    QLineEdit *weight = nullptr;
    QComboBox *payMethod = nullptr;
    QLineEdit *freight = nullptr;
    QLineEdit *insured = nullptr;
    // The window checks at most one of these two, and enables goodsAmount only while one is
    // checked.
    QRadioButton *collect = nullptr;  // 代收
    QRadioButton *advance = nullptr;  // 垫付
    // Its text follows the chosen payment, and amount checks take the goods amount's name from it.
    QLabel *goodsAmountLabel = nullptr;
    QLineEdit *goodsAmount = nullptr;
    // 发货信息
    QComboBox *sender = nullptr;
    QComboBox *senderPhone = nullptr;
    QLineEdit *remarks = nullptr;
    // below the groups
    WaybillEntryList *list = nullptr;
    // When checked, the list may hold only one row; adding a second is refused.
    QCheckBox *singleRecord = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *plainPrintButton = nullptr;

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
