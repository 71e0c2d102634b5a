/*
 * Builds the pickup window's controls in dialog units with a DialogBuilder. In order, it places
 * the filter bar with the date range and lookup boxes, the result list, the locked group of amount
 * and state fields, the totals labels and buttons, and then the tab order. setTabOrder must come
 * last, since it reads the control pointers the earlier steps set. PickupFields pairs the group's
 * edit fields with order field ids, and AmountFields pairs the amount fields with display names.
 */
#include "PickupForm.h"

#include "DateRangeBar.h"
#include "DialogBuilder.h"
#include "LookupBox.h"
#include "OrderRecord.h"
#include "PickupQuery.h"
#include "ResultList.h"
#include "TabbedLabel.h"
#include "WindowSetup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int DialogWidth = 672;
constexpr int DialogHeight = 363;
constexpr int FontPoints = 8;
constexpr int LabelWidth = 41;
constexpr int LabelHeight = 8;
// The height of an edit field; group labels sit 3 units lower, so their text lines up with the
// field's.
constexpr int FieldHeight = 14;
constexpr int AmountWidth = 73;
constexpr int TotalsWidth = 460;
// A drop-down box's template height includes its open list; on the dialog
// it stands as high as an edit field.
constexpr int BoxHeight = 14;
// Every row of the list is this many pixels high.
constexpr int RowHeight = 20;

QComboBox *lookupBox(DialogBuilder &b, int id, int x, int y, int w)
{
    // MakeLookupBox turns the new drop-down box into a lookup box.
    QComboBox *box = b.comboBox(id, x, y, w, BoxHeight, true);
    MakeLookupBox(box);
    return box;
}

// Places of the shared date bar; its destination box takes BoxHeight like the form's other
// drop-down boxes.
constexpr DateRangeBar::Places DateBarPlaces{
    .rangeLabel = {7, 12, 36, 8},
    .firstDay = {47, 9, 55, 15},
    .toLabel = {109, 12, 9, 8},
    .lastDay = {123, 9, 55, 15},
    .destinationLabel = {183, 12, 20, 8},
    .destination = {207, 10, 41, BoxHeight},
    .isoDates = true,
};

// A field of the edit group with its label in front, locked until unlocked.
QLineEdit *groupField(DialogBuilder &b, const QString &caption, int labelX, int id, int x, int y, int width,
                      int labelId = 0)
{
    b.label(caption, labelX, y + 3, LabelWidth, LabelHeight, labelId);
    QLineEdit *field = b.edit(id, x, y, width, FieldHeight);
    // Every field of the group starts disabled.
    field->setEnabled(false);
    return field;
}

} // namespace

void PickupForm::Build(QDialog *dialog)
{
    // The order matters: the tab order at the end needs every control pointer set.
    DialogBuilder b(dialog, FontPoints, DialogWidth, DialogHeight);
    buildFilters(b);
    buildList(b);
    buildEditGroup(b);
    buildTotalsAndButtons(b);
    setTabOrder();
}

void PickupForm::buildFilters(DialogBuilder &b)
{
    // The bar places its own controls; the form keeps only the two date edits and the destination
    // box.
    const DateRangeBar bar = DateRangeBar::Place(b, DateBarPlaces);
    firstDay = bar.firstDay;
    lastDay = bar.lastDay;
    destination = bar.destination;
    b.label(QStringLiteral("单位/姓名:"), 255, 12, 38, 8);
    receiver = b.edit(ReceiverEdit, 297, 9, 54, FieldHeight);
    b.label(QStringLiteral("编号:"), 357, 12, 20, 8);
    // Wider than the template's 54 units, so that a whole waybill number
    // shows; the state filter gives up the room.
    number = b.edit(NumberEdit, 381, 9, 78, FieldHeight);
    b.label(QStringLiteral("是否取货："), 464, 12, LabelWidth, LabelHeight);
    stateFilter = lookupBox(b, StateFilterBox, 507, 10, 52);
    queryButton = b.button(QueryButton, QStringLiteral("查询(&S)"), 567, 7, 39, 18);
    unlockButton = b.button(UnlockButton, QStringLiteral("提货状态(&T)"), 614, 7, 51, 18);
}

void PickupForm::buildList(DialogBuilder &b)
{
    // ::ResultList names the class; the bare ResultList here is the control id.
    list = b.place(new ::ResultList, ResultList, 7, 28, 658, 233);
    // The number column is fitted to OrderField::NumberDigits digits.
    list->SetColumnsFittingNumbers(PickupListColumns(), PickupColumn::Number, OrderField::NumberDigits);
    list->SetExtendedStyle(::ResultList::GridLines | ::ResultList::FullRowSelect);
    list->SetRowHeight(RowHeight);
}

void PickupForm::buildEditGroup(DialogBuilder &b)
{
    // The group's two rows of fields, 24 units apart.
    constexpr int y1 = 281;
    constexpr int y2 = 305;
    b.group(QStringLiteral("款项状态"), 7, 266, 658, 91);
    freight = groupField(b, QStringLiteral("运　　费："), 20, FreightEdit, 64, y1, AmountWidth);
    freightReceived = groupField(b, QStringLiteral("实收运费："), 149, FreightReceivedEdit, 193, y1, AmountWidth);
    payMethod = groupField(b, QStringLiteral("付款方式："), 279, PayMethodEdit, 324, y1, AmountWidth);
    collected = groupField(b, QStringLiteral("代收货款："), 407, CollectedEdit, 451, y1, AmountWidth);
    collectedReceived = groupField(b, QStringLiteral("实际代收："), 536, CollectedReceivedEdit, 580, y1, AmountWidth);
    // Only these second-row labels get ids; the first row's labels are placed with id 0.
    advanced = groupField(b, QStringLiteral("垫付货款："), 20, AdvancedEdit, 64, y2, AmountWidth, AdvancedLabel);
    advancedReceived = groupField(b, QStringLiteral("实际垫付："), 150, AdvancedReceivedEdit, 194, y2, AmountWidth,
                                  AdvancedReceivedLabel);
    // The state field is 35 units wide, with its picker right after it at x 360.
    state = groupField(b, QStringLiteral("是否取货："), 279, StateEdit, 324, y2, 35, StateLabel);
    // 42 units wide, not the template's 37, so that a state of three characters
    // shows whole beside the drop-down arrow; the remark label still starts clear of it.
    statePicker = lookupBox(b, StatePickerBox, 360, y2, 42);
    remarks = groupField(b, QStringLiteral("备注信息："), 407, RemarksEdit, 452, y2, 201, RemarksLabel);
}

void PickupForm::buildTotalsAndButtons(DialogBuilder &b)
{
    // As wide as the room left of the buttons, so that the sums of a busy
    // period show whole.
    chargedTotals = b.place(new TabbedLabel, ChargedTotalsLabel, 20, 327, TotalsWidth, 8);
    receivedTotals = b.place(new TabbedLabel, ReceivedTotalsLabel, 20, 339, TotalsWidth, 8);
    exportButton = b.button(ExportButton, QStringLiteral("导出到Excel(&O)"), 485, 329, 73, 18);
    // Both buttons start disabled.
    exportButton->setEnabled(false);
    confirmButton = b.button(ConfirmButton, QStringLiteral("确认修改(&M)"), 580, 329, 73, 18);
    confirmButton->setEnabled(false);
}

void PickupForm::setTabOrder()
{
    // The tab order follows the screen: filters, list, group fields, then the two buttons.
    SetTabOrder({firstDay, lastDay, destination, receiver, number, stateFilter, queryButton, unlockButton, list,
                 freight, freightReceived, payMethod, collected, collectedReceived, advanced, advancedReceived, state,
                 statePicker, remarks, exportButton, confirmButton});
}

QList<std::pair<int, QLineEdit *>> PickupForm::PickupFields() const
{
    using namespace OrderField;
    // The state edit pairs with OrderField::PickupState; the other fields pair with fields of the
    // same name.
    return {{Freight, freight},
            {FreightReceived, freightReceived},
            {PayMethod, payMethod},
            {Collected, collected},
            {CollectedReceived, collectedReceived},
            {Advanced, advanced},
            {AdvancedReceived, advancedReceived},
            {PickupState, state},
            {Remarks, remarks}};
}

QList<NamedField> PickupForm::AmountFields() const
{
    // Only the six amount fields; payment method, state and remarks are not among them.
    return {{freight, QStringLiteral("运费")},          {freightReceived, QStringLiteral("实收运费")},
            {collected, QStringLiteral("代收货款")},    {collectedReceived, QStringLiteral("实际代收")},
            {advanced, QStringLiteral("垫付货款")},     {advancedReceived, QStringLiteral("实际垫付")}};
}
