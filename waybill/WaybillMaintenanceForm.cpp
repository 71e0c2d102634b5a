/*
 * Lays out the waybill maintenance window: a query bar with date range, destination and three
 * buttons, a result list of stored waybills, and an edit group of fifteen labelled fields with
 * four buttons. The edit group is driven by the GroupFields table: each entry ties an OrderField
 * column to an edit id, its label text and an optional label id. buildEditGroup places each entry
 * by its row and column and stores the edit in fields, keyed by its column. setTabOrder walks the
 * same table, so focus moves through the group row by row, and Build calls it last because it
 * reads every pointer.
 */
#include "WaybillMaintenanceForm.h"

#include "DateRangeBar.h"
#include "DialogBuilder.h"
#include "OrderRecord.h"
#include "ResultList.h"
#include "StoredWaybills.h"
#include "WindowSetup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int DialogWidth = 672;
constexpr int DialogHeight = 380;
constexpr int FontPoints = 8;

constexpr int QueryBarY = 5;
// Fields sit 2 units below the buttons; query labels sit 3 units below the fields.
constexpr int QueryFieldY = 7;
constexpr int ButtonWidth = 62;
constexpr int ButtonHeight = 18;

constexpr int ResultRowHeight = 20;

// The edit group: three rows of five label and field pairs.
constexpr int LabelX[] = {20, 149, 278, 404, 536};
// Each field starts where its label column starts plus 44 (e.g. 20 + 44 = 64), except the fourth
// at 404 + 47 = 451; with LabelWidth 43 the gap is 1 unit, or 4 in the fourth column.
constexpr int FieldX[] = {64, 193, 322, 451, 580};
// Labels are placed 3 units below their row's field top.
constexpr int RowY[] = {277, 301, 324};
constexpr int FieldWidth = 73;
constexpr int FieldHeight = 14;
constexpr int LabelWidth = 43;
constexpr int LabelHeight = 8;

struct GroupField {
    int field; // OrderField
    int id;
    const char *label;
    // 0 in most entries; only the address, advanced-goods and remarks labels carry an id.
    int labelId;
};

using enum WaybillMaintenanceForm::Id;
using namespace OrderField;

// Both placement and tab order come from this table; its [3][5] bounds match the loops in
// buildEditGroup.
constexpr GroupField GroupFields[3][5] = {
    {{Destination, DestinationEdit, "发　　往：", 0},
     {Receiver, ReceiverEdit, "收  货  人：", 0},
     {ReceiverPhone, ReceiverPhoneEdit, "联系电话：", 0},
     {ReceiverAddress, AddressEdit, "收货地址：", AddressLabel},
     {GoodsName, GoodsNameEdit, "规格名称：", 0}},
    {{Pieces, PiecesEdit, "件　　数：", 0},
     {Weight, WeightEdit, "货物重量：", 0},
     {Freight, FreightEdit, "运　　费：", 0},
     {Insured, InsuredEdit, "保价金额：", 0},
     {PayMethod, PayMethodEdit, "付款方式：", 0}},
    {{Collected, CollectedEdit, "代收货款：", 0},
     {Advanced, AdvancedEdit, "垫付货款：", AdvancedLabel},
     {Sender, SenderEdit, "发  货  人：", 0},
     {SenderPhone, SenderPhoneEdit, "联系电话：", 0},
     {Remarks, RemarksEdit, "备注信息：", RemarksLabel}},
};

// The pickers take yyyy-MM-dd at the first query.
constexpr DateRangeBar::Places DateBarPlaces{
    .rangeLabel = {7, QueryFieldY + 3, 38, 8},
    .firstDay = {47, QueryFieldY, 62, 14},
    .toLabel = {115, QueryFieldY + 3, 10, 8},
    .lastDay = {129, QueryFieldY, 62, 14},
    .destinationLabel = {198, QueryFieldY + 3, 22, 8},
    .destination = {222, QueryFieldY, 65, 14},
    .isoDates = false,
};

} // namespace

void WaybillMaintenanceForm::Build(QDialog *dialog)
{
    DialogBuilder b(dialog, FontPoints, DialogWidth, DialogHeight);
    buildQueryBar(b);
    buildResultList(b);
    buildEditGroup(b);
    setTabOrder();
}

void WaybillMaintenanceForm::buildQueryBar(DialogBuilder &b)
{
    // Only the two date pickers and the destination are kept; the labels the bar places are not
    // stored.
    const DateRangeBar bar = DateRangeBar::Place(b, DateBarPlaces);
    firstDate = bar.firstDay;
    lastDate = bar.lastDay;
    destination = bar.destination;
    queryButton = b.button(QueryButton, QStringLiteral("开始查询(&S)"), 461, QueryBarY, ButtonWidth, ButtonHeight);
    deleteButton = b.button(DeleteButton, QStringLiteral("删除单据(&D)"), 532, QueryBarY, ButtonWidth, ButtonHeight);
    editButton = b.button(EditButton, QStringLiteral("修改单据(&E)"), 603, QueryBarY, ButtonWidth, ButtonHeight);
}

void WaybillMaintenanceForm::buildResultList(DialogBuilder &b)
{
    // Inside the form the enumerator ResultList hides the class name, so the class is reached as
    // ::ResultList.
    list = b.place(new ::ResultList, ResultList, 7, 28, 658, 233);
    list->SetColumnsFittingNumbers(StoredWaybillColumns(), ResultNumberCell, NumberDigits);
    list->SetExtendedStyle(::ResultList::GridLines | ::ResultList::FullRowSelect);
    list->SetRowHeight(ResultRowHeight);
}

void WaybillMaintenanceForm::buildEditGroup(DialogBuilder &b)
{
    b.group(QStringLiteral("单据修改"), 7, 266, 658, 107);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            const GroupField &f = GroupFields[row][column];
            b.label(QString::fromUtf8(f.label), LabelX[column], RowY[row] + 3, LabelWidth, LabelHeight, f.labelId);
            // fields maps each OrderField column to its edit.
            fields.insert(f.field, b.edit(f.id, FieldX[column], RowY[row], FieldWidth, FieldHeight));
        }
    }
    historyButton = b.button(HistoryButton, QStringLiteral("修改记录(&H)"), 378, 347, ButtonWidth, ButtonHeight);
    confirmButton = b.button(ConfirmButton, QStringLiteral("确认修改(&M)"), 449, 347, ButtonWidth, ButtonHeight);
    formPrintButton = b.button(FormPrintButton, QStringLiteral("套票打印(&T)"), 520, 347, ButtonWidth, ButtonHeight);
    plainPrintButton = b.button(PlainPrintButton, QStringLiteral("普通打印(&P)"), 591, 347, ButtonWidth, ButtonHeight);
    // Until the plain-paper layout exists.
    plainPrintButton->setEnabled(false);
}

void WaybillMaintenanceForm::setTabOrder()
{
    // Query controls and the list come first, then the group fields in table order.
    QList<QWidget *> order{firstDate, lastDate, destination, queryButton, deleteButton, editButton, list};
    for (const auto &row : GroupFields) {
        for (const GroupField &f : row)
            order << fields.value(f.field);
    }
    // The history button comes last in tab order, though it is the leftmost of the four on screen.
    order << confirmButton << formPrintButton << plainPrintButton << historyButton;
    SetTabOrder(order);
}
