/*
 * Lays out the waybill entry window with DialogBuilder, in dialog units at 8 points on a 522 by
 * 356 dialog. The layout has four framed groups, then the entry list and the buttons. Every group
 * uses the same four-column grid from LabelX and FieldX, so labels and fields line up across
 * groups. Build keeps a pointer to each control for the window to use. Build calls the steps in
 * order and ends with setTabOrder, which needs every control to exist.
 */
#include "WaybillEntryForm.h"

#include "DatePicker.h"
#include "DialogBuilder.h"
#include "LookupBox.h"
#include "WaybillEntryList.h"
#include "WindowSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int DialogWidth = 522;
constexpr int DialogHeight = 356;
constexpr int FontPoints = 8;

// The four columns of every group: label x, field x.
constexpr int LabelX[] = {14, 140, 266, 392};
// The columns are 126 units apart, and each field starts 43 units after its label, exactly
// LabelWidth.
constexpr int FieldX[] = {57, 183, 309, 435};
constexpr int FieldWidth = 73;
constexpr int FieldHeight = 14;
constexpr int LabelWidth = 43;
constexpr int LabelHeight = 8;
constexpr int GroupX = 7;
constexpr int GroupWidth = 508;

void label(DialogBuilder &b, const QString &text, int column, int fieldY, int id = 0)
{
    // Moving the 8-unit label down 3 centres it on the 14-unit field.
    b.label(text, LabelX[column], fieldY + 3, LabelWidth, LabelHeight, id);
}

QLineEdit *edit(DialogBuilder &b, int id, int column, int y)
{
    return b.edit(id, FieldX[column], y, FieldWidth, FieldHeight);
}

QComboBox *lookupBox(DialogBuilder &b, int id, int column, int y)
{
    // Unlike the alignment form's printer box, these pass true before becoming lookup boxes.
    QComboBox *box = b.comboBox(id, FieldX[column], y, FieldWidth, FieldHeight, true);
    MakeLookupBox(box);
    return box;
}

} // namespace

void WaybillEntryForm::Build(QDialog *dialog)
{
    DialogBuilder b(dialog, FontPoints, DialogWidth, DialogHeight);
    buildTicketGroup(b);
    buildReceiverGroup(b);
    buildGoodsGroup(b);
    buildSenderGroup(b);
    buildListAndButtons(b);
    setTabOrder();
}

void WaybillEntryForm::buildTicketGroup(DialogBuilder &b)
{
    // Each group's field row sits 10 units below the group's top.
    constexpr int y = 14;
    b.group(QStringLiteral("票据信息"), GroupX, 4, GroupWidth, 32);
    label(b, QStringLiteral("开票日期："), 0, y);
    date = b.place(new DatePicker, DateEdit, FieldX[0], y, FieldWidth, FieldHeight);
    date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    label(b, QStringLiteral("编　　号："), 1, y);
    // Four units wider than its column's fields, so that a whole number shows.
    number = b.edit(NumberEdit, FieldX[1], y, FieldWidth + 4, FieldHeight);
    // The number is shown, not typed, in this field.
    number->setReadOnly(true);
    label(b, QStringLiteral("开票人员："), 2, y);
    issuer = edit(b, IssuerEdit, 2, y);
    issuer->setReadOnly(true);
    manualNumber = b.checkBox(ManualNumberCheck, QStringLiteral("手动编号"), LabelX[3], y + 2, 60, 10);
}

void WaybillEntryForm::buildReceiverGroup(DialogBuilder &b)
{
    constexpr int y = 57;
    b.group(QStringLiteral("收货信息"), GroupX, 46, GroupWidth, 32);
    label(b, QStringLiteral("发　　往："), 0, y);
    destination = lookupBox(b, DestinationBox, 0, y);
    label(b, QStringLiteral("收  货  人："), 1, y);
    receiver = lookupBox(b, ReceiverBox, 1, y);
    label(b, QStringLiteral("联系电话："), 2, y);
    receiverPhone = lookupBox(b, ReceiverPhoneBox, 2, y);
    label(b, QStringLiteral("收货地址："), 3, y, AddressLabel);
    address = edit(b, AddressEdit, 3, y);
}

void WaybillEntryForm::buildGoodsGroup(DialogBuilder &b)
{
    constexpr int y1 = 97;
    constexpr int y2 = 123;
    b.group(QStringLiteral("货物信息"), GroupX, 86, GroupWidth, 58);
    label(b, QStringLiteral("规格名称："), 0, y1);
    goodsName = lookupBox(b, GoodsNameBox, 0, y1);
    label(b, QStringLiteral("件　　数："), 1, y1);
    pieces = edit(b, PiecesEdit, 1, y1);
    label(b, QStringLiteral("货物重量："), 2, y1);
    weight = edit(b, WeightEdit, 2, y1);
    label(b, QStringLiteral("付款方式："), 3, y1);
    payMethod = lookupBox(b, PayMethodBox, 3, y1);

    label(b, QStringLiteral("运　　费："), 0, y2);
    freight = edit(b, FreightEdit, 0, y2);
    label(b, QStringLiteral("保价金额："), 1, y2);
    insured = edit(b, InsuredEdit, 1, y2);
    label(b, QStringLiteral("货款结算："), 2, y2);
    // An etched frame with id 0 marks out the two radios in the field's place.
    b.etched(0, FieldX[2], y2, FieldWidth, FieldHeight);
    collect = b.radio(CollectRadio, QStringLiteral("代收"), FieldX[2] + 4, y2 + 2, 30, 10);
    advance = b.radio(AdvanceRadio, QStringLiteral("垫付"), FieldX[2] + 38, y2 + 2, 30, 10);
    for (QRadioButton *radio : {collect, advance}) {
        // Checked and unchecked by the window itself, both may be off.
        radio->setAutoExclusive(false);
        // Click focus keeps the radios out of the Tab sequence.
        radio->setFocusPolicy(Qt::ClickFocus);
    }
    // The caption starts as GoodsPaymentLabel's text for no settlement.
    goodsAmountLabel = b.label(QStringLiteral("货款金额："), LabelX[3], y2 + 3, LabelWidth, LabelHeight, GoodsAmountLabel);
    goodsAmount = edit(b, GoodsAmountEdit, 3, y2);
    // Starts disabled.
    goodsAmount->setEnabled(false);
}

void WaybillEntryForm::buildSenderGroup(DialogBuilder &b)
{
    constexpr int y = 166;
    b.group(QStringLiteral("发货信息"), GroupX, 155, GroupWidth, 32);
    label(b, QStringLiteral("发  货  人："), 0, y);
    sender = lookupBox(b, SenderBox, 0, y);
    label(b, QStringLiteral("联系电话："), 1, y);
    senderPhone = lookupBox(b, SenderPhoneBox, 1, y);
    label(b, QStringLiteral("备注信息："), 2, y, RemarksLabel);
    // Spans columns 2 and 3, up to x 508.
    remarks = b.edit(RemarksEdit, FieldX[2], y, 508 - FieldX[2], FieldHeight);
}

void WaybillEntryForm::buildListAndButtons(DialogBuilder &b)
{
    // The list spans the groups' width, from y 200 to 323, above the button row at 333.
    list = b.place(new WaybillEntryList, EntryList, 7, 200, 508, 123);
    singleRecord = b.checkBox(SingleRecordCheck, QStringLiteral("限制录入一条记录"), 7, 339, 90, 10);
    addButton = b.button(AddButton, QStringLiteral("添加到列表(&A)"), 216, 333, 75, 16);
    // Enter adds the entry to the list, not saving it.
    addButton->setDefault(true);
    saveButton = b.button(SaveButton, QStringLiteral("保存/套票打印(&T)"), 328, 333, 75, 16);
    plainPrintButton = b.button(PlainPrintButton, QStringLiteral("保存/普通打印(&P)"), 440, 333, 75, 16);
}

void WaybillEntryForm::setTabOrder()
{
    // The entry fields come first, in reading order, then the buttons. The read-only fields, the
    // list, the check boxes and the date come last.
    const QList<QWidget *> order{destination, receiver, receiverPhone, address,      goodsName,
                                 pieces,      weight,   payMethod,     freight,      insured,
                                 goodsAmount, sender,   senderPhone,   remarks,      addButton,
                                 saveButton,  plainPrintButton,        number,       list,
                                 issuer,      singleRecord,            manualNumber, date};
    SetTabOrder(order);
}
