/*
 * Waybill entry dialog. The clerk fills the form and adds rows to the list, then saves all rows
 * with one timestamp and prints them on the form or plainly. Focus events on the watched fields
 * drive the lookups: entering a telephone box fills it from the customer's name, and leaving
 * fields empties their lists and formats amounts. Typing in a name box loads matching customer
 * names. After a successful save, the form and list are cleared and a number is shown again.
 */
#include "DocPrint.h"

#include "AmountText.h"
#include "Clients.h"
#include "EnterMovesFocus.h"
#include "LookupBox.h"
#include "LookupLists.h"
#include "MessageSeam.h"
#include "PlainWaybillPrinter.h"
#include "SqlText.h"
#include "TovixApp.h"
#include "WaybillEntryList.h"
#include "WaybillNumber.h"
#include "WaybillPrinter.h"
#include "WaybillStore.h"
#include "WindowSetup.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDateEdit>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString InfoTitle = QStringLiteral("提示:");
const QString NoticeTitle = QStringLiteral("提示：");
const QString NoRowSelected = QStringLiteral("没有选择记录");

// Whether the focus is on a part of control, such as its open drop-down list.
bool holdsFocusWidget(QObject *control)
{
    // Walks up the parent chain from the focused widget; with no focused widget, the answer is
    // false.
    for (QObject *part = QApplication::focusWidget(); part; part = part->parent()) {
        if (part == control)
            return true;
    }
    return false;
}

// Whether the clerk moved into the field (Tab, Enter, a click), rather than
// the focus coming back to it: the window activated again, a message box,
// drop-down list or menu closed.
bool entersTheField(const QFocusEvent *event)
{
    // Only these three reasons count as coming back; Tab, Backtab, mouse and shortcut reasons all
    // count as entering.
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason: return false;
    default: return true;
    }
}

} // namespace

CDocPrint::CDocPrint(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(true))
{
    setWindowTitle(QStringLiteral("销售开票"));
    m_Form.Build(this);
    // Fixes the size only after Build, so the built layout sets it.
    setFixedSize(size());
    CentreOnScreen(this, parent);
    buildListMenu();
    connectControls();
    watchFocus();
    new EnterMovesFocus(this, {m_Form.addButton, m_Form.saveButton, m_Form.plainPrintButton});
    OnInitDialog();
}

CDocPrint::~CDocPrint() = default;

void CDocPrint::OnInitDialog()
{
    // When the database cannot be reached the clerk is told once, not once
    // for each list.
    const bool reached = loadChoiceList(m_Form.destination, Destinations);
    // GenerateNumber runs even when the database cannot be reached. The later lists load only if
    // the earlier ones did, so payMethod loads only after goodsName.
    GenerateNumber();
    if (reached && loadChoiceList(m_Form.goodsName, GoodsNames))
        loadChoiceList(m_Form.payMethod, PayMethods);
    // setChecked does not emit clicked, so OnManualNumber is not called here and m_SavedNumber
    // stays empty.
    m_Form.singleRecord->setChecked(true);
    m_Form.manualNumber->setChecked(false);
    m_Form.destination->setFocus();
}

void CDocPrint::connectControls()
{
    connect(m_Form.addButton, &QPushButton::clicked, this, &CDocPrint::OnAddToList);
    connect(m_Form.saveButton, &QPushButton::clicked, this, &CDocPrint::SaveWaybills);
    connect(m_Form.plainPrintButton, &QPushButton::clicked, this, &CDocPrint::SavePlainWaybills);
    connect(m_Form.manualNumber, &QCheckBox::clicked, this, &CDocPrint::OnManualNumber);
    // Choosing a payment radio button resets the goods amount to NoAmount.
    connect(m_Form.collect, &QRadioButton::clicked, this,
            [this] { setGoodsPayment(GoodsPayment::Collect, NoAmount); });
    connect(m_Form.advance, &QRadioButton::clicked, this,
            [this] { setGoodsPayment(GoodsPayment::Advance, NoAmount); });
    for (QComboBox *nameBox : {m_Form.receiver, m_Form.sender}) {
        AddTypingDropDown(nameBox);
        // textEdited fires only on typing, not on setEditText. lookUpCustomers loads names only
        // while the box's list is empty, which onFocusOut restores on leaving.
        connect(nameBox->lineEdit(), &QLineEdit::textEdited, this, [this, nameBox] { lookUpCustomers(nameBox); });
    }
}

void CDocPrint::buildListMenu()
{
    m_ListMenu = new QMenu(QStringLiteral("CtrlList"), this);
    m_ListMenu->setObjectName(QString::number(DocPrintForm::ListMenu));
    const auto addItem = [this](int id, const QString &text, void (CDocPrint::*handler)()) {
        QAction *action = m_ListMenu->addAction(text, this, handler);
        action->setObjectName(QString::number(id));
    };
    addItem(DocPrintForm::ModifyItem, QStringLiteral("修改(&M)"), &CDocPrint::OnModify);
    addItem(DocPrintForm::DeleteItem, QStringLiteral("删除(&D)"), &CDocPrint::OnDelete);
    m_ListMenu->addSeparator();
    addItem(DocPrintForm::DeleteAllItem, QStringLiteral("全部删除(&A)"), &CDocPrint::OnDeleteAll);
}

void CDocPrint::watchFocus()
{
    const QList<QWidget *> watched{m_Form.receiver, m_Form.receiverPhone, m_Form.sender, m_Form.senderPhone,
                                   m_Form.freight,  m_Form.insured,       m_Form.goodsAmount};
    for (QWidget *control : watched)
        control->installEventFilter(this);
}

bool CDocPrint::eventFilter(QObject *watched, QEvent *event)
{
    const bool focusChange = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    // A drop-down list opening, in use or closing moves the focus without
    // the field being left.
    if (!focusChange || static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // Leaving for a part of the same control does not count as leaving it.
        if (!holdsFocusWidget(watched))
            onFocusOut(watched);
    } else if (entersTheField(static_cast<QFocusEvent *>(event))) {
        onFocusIn(watched);
    }
    return QDialog::eventFilter(watched, event);
}

void CDocPrint::onFocusIn(QObject *watched)
{
    // The receiver's telephones are looked up even for an empty name, while the sender's are not.
    if (watched == m_Form.receiverPhone)
        fillTelephone(m_Form.receiverPhone, m_Form.receiver, false);
    else if (watched == m_Form.senderPhone)
        fillTelephone(m_Form.senderPhone, m_Form.sender, true);
}

void CDocPrint::onFocusOut(QObject *watched)
{
    // Emptying the list while keeping the text lets the next typed edit in a name box trigger a
    // new customer lookup.
    for (QComboBox *box : {m_Form.receiver, m_Form.receiverPhone, m_Form.sender, m_Form.senderPhone}) {
        if (watched == box)
            EmptyListKeepingText(box);
    }
    for (QLineEdit *amount : {m_Form.freight, m_Form.insured, m_Form.goodsAmount}) {
        if (watched == amount)
            amount->setText(FormatAmount(amount->text()));
    }
}

bool CDocPrint::loadChoiceList(QComboBox *box, const LookupList &list)
{
    // Clearing first means a failed load leaves the box empty.
    box->clear();
    QStringList values;
    if (!LoadLookupList(m_Conn, list, &values))
        return false;
    InsertAtTop(box, values);
    SelectFirstEntry(box);
    return true;
}

void CDocPrint::lookUpCustomers(QComboBox *nameBox)
{
    // An already-filled list is kept, so names are looked up once per emptied list.
    if (nameBox->count() > 0)
        return;
    QStringList names;
    if (!ClientNamesContaining(m_Conn, nameBox->currentText(), &names))
        return;
    InsertAtTop(nameBox, names);
    OpenTypingDropDown(nameBox);
}

void CDocPrint::fillTelephone(QComboBox *phoneBox, QComboBox *nameBox, bool skipEmptyName)
{
    const QString name = nameBox->currentText();
    if (skipEmptyName && name.isEmpty())
        return;
    QStringList phones;
    if (!ClientPhonesOf(m_Conn, name, &phones))
        return;
    InsertAtTop(phoneBox, phones);
    SelectFirstEntry(phoneBox);
}

// Resets the number, issuer and per-waybill fields. Destination, goods name, pay method and both
// customer names are kept for the next waybill.
void CDocPrint::GenerateNumber()
{
    m_Form.number->setText(CurrentWaybillNumber());
    m_Form.number->home(false);
    m_Form.date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_Form.issuer->setText(TheApp().m_CurrentUser);
    m_Form.receiverPhone->setEditText(QString());
    m_Form.address->clear();
    m_Form.pieces->clear();
    m_Form.weight->clear();
    m_Form.senderPhone->setEditText(QString());
    m_Form.remarks->clear();
    m_Form.freight->setText(NoAmount);
    m_Form.insured->setText(NoAmount);
}

GoodsPayment CDocPrint::currentPayment() const
{
    if (m_Form.collect->isChecked())
        return GoodsPayment::Collect;
    if (m_Form.advance->isChecked())
        return GoodsPayment::Advance;
    return GoodsPayment::None;
}

void CDocPrint::setGoodsPayment(GoodsPayment payment, const QString &amount)
{
    // The label, the amount field's enabled state and its text follow payment; GoodsPayment::None
    // disables the amount.
    m_Form.collect->setChecked(payment == GoodsPayment::Collect);
    m_Form.advance->setChecked(payment == GoodsPayment::Advance);
    m_Form.goodsAmountLabel->setText(GoodsPaymentLabel(payment));
    m_Form.goodsAmount->setEnabled(payment != GoodsPayment::None);
    m_Form.goodsAmount->setText(amount);
}

WaybillRow CDocPrint::formRow() const
{
    // CellsForPayment places the goods amount in the collected or the advanced cell, according to
    // the chosen payment.
    const GoodsPaymentCells payment = CellsForPayment(currentPayment(), m_Form.goodsAmount->text());
    return {m_Form.date->text(),
            m_Form.number->text(),
            m_Form.issuer->text(),
            m_Form.destination->currentText(),
            m_Form.receiver->currentText(),
            m_Form.receiverPhone->currentText(),
            m_Form.address->text(),
            m_Form.goodsName->currentText(),
            m_Form.pieces->text(),
            m_Form.weight->text(),
            m_Form.payMethod->currentText(),
            m_Form.freight->text(),
            m_Form.insured->text(),
            payment.collected,
            payment.advanced,
            m_Form.sender->currentText(),
            m_Form.senderPhone->currentText(),
            m_Form.remarks->text()};
}

void CDocPrint::OnAddToList()
{
    // With singleRecord checked, the list may hold only one row.
    if (m_Form.singleRecord->isChecked() && !m_Form.list->IsEmpty()) {
        ShowMessage(this, QStringLiteral("非常对不起！\n\n系统设置只允许录入一条货运记录！"), NoticeTitle,
                    MessageIcon::Error);
        return;
    }
    m_Form.list->InsertTop(formRow());
    m_Form.goodsAmountLabel->setText(GoodsPaymentLabel(GoodsPayment::None));
    // Customers are recorded when the row is added, before the waybills are saved.
    AddClients();
    // Only pieces, weight and amounts are cleared, so the customers and address carry over to the
    // next row.
    clearGoodsPart();
    m_Form.receiver->setFocus();
    // The next waybill's receiver is typed over the kept one.
    m_Form.receiver->lineEdit()->selectAll();
}

void CDocPrint::clearGoodsPart()
{
    m_Form.pieces->clear();
    m_Form.weight->clear();
    m_Form.freight->setText(NoAmount);
    m_Form.insured->setText(NoAmount);
    setGoodsPayment(GoodsPayment::None, QString());
}

void CDocPrint::AddClients()
{
    const ClientEntry receiver{m_Form.receiver->currentText(), m_Form.receiverPhone->currentText(),
                               m_Form.address->text()};
    const ClientEntry sender{m_Form.sender->currentText(), m_Form.senderPhone->currentText(), QString()};
    RecordClients(m_Conn, receiver, sender);
}

void CDocPrint::contextMenuEvent(QContextMenuEvent *event)
{
    // Accepting the event stops it from reaching the parent; the menu appears only while the list
    // has rows.
    event->accept();
    if (m_Form.list->IsEmpty())
        return;
    m_ListMenu->popup(QCursor::pos());
}

void CDocPrint::putRowIntoForm(const WaybillRow &cells)
{
    using namespace OrderField;
    m_Form.destination->setEditText(cells.value(Destination));
    m_Form.receiver->setEditText(cells.value(Receiver));
    m_Form.receiverPhone->setEditText(cells.value(ReceiverPhone));
    m_Form.address->setText(cells.value(ReceiverAddress));
    m_Form.goodsName->setEditText(cells.value(GoodsName));
    m_Form.pieces->setText(cells.value(Pieces));
    m_Form.weight->setText(cells.value(Weight));
    m_Form.payMethod->setEditText(cells.value(PayMethod));
    m_Form.freight->setText(cells.value(Freight));
    m_Form.insured->setText(cells.value(Insured));
    const GoodsPaymentCells payment{cells.value(Collected), cells.value(Advanced)};
    const GoodsPayment settlement = PaymentOfCells(payment);
    // With neither cell filled, the payment buttons and amount are left as they were.
    if (settlement != GoodsPayment::None)
        setGoodsPayment(settlement, settlement == GoodsPayment::Collect ? payment.collected : payment.advanced);
    m_Form.sender->setEditText(cells.value(Sender));
    m_Form.senderPhone->setEditText(cells.value(SenderPhone));
    m_Form.remarks->setText(cells.value(Remarks));
}

void CDocPrint::OnModify()
{
    const int row = m_Form.list->FirstSelectedRow();
    if (row < 0) {
        ShowMessage(this, NoRowSelected, InfoTitle, MessageIcon::Information);
        return;
    }
    // The row goes back into the form and leaves the list; adding it again inserts it at the top.
    putRowIntoForm(m_Form.list->Row(row));
    m_Form.list->removeRow(row);
}

void CDocPrint::OnDelete()
{
    int row = m_Form.list->FirstSelectedRow();
    if (row < 0) {
        ShowMessage(this, NoRowSelected, InfoTitle, MessageIcon::Information);
        return;
    }
    // Re-queries the first selected row after each removal, so every selected row is removed.
    for (; row >= 0; row = m_Form.list->FirstSelectedRow())
        m_Form.list->removeRow(row);
}

void CDocPrint::OnDeleteAll()
{
    m_Form.list->setRowCount(0);
}

void CDocPrint::OnManualNumber()
{
    // Switching to manual keeps the generated number and clears the field for typing. Switching
    // back restores it, discarding what was typed.
    if (m_Form.manualNumber->isChecked()) {
        m_Form.number->setReadOnly(false);
        m_SavedNumber = m_Form.number->text();
        m_Form.number->clear();
        return;
    }
    m_Form.number->setText(m_SavedNumber);
    m_Form.number->home(false);
    m_Form.number->setReadOnly(true);
}

void CDocPrint::SaveWaybills()
{
    saveAndPrint(&CDocPrint::PrintWaybill);
}

void CDocPrint::SavePlainWaybills()
{
    saveAndPrint(&CDocPrint::PrintPlain);
}

void CDocPrint::saveAndPrint(void (CDocPrint::*print)())
{
    // The timestamp is taken once, so every row saved together shares it.
    const QString savedAt = WaybillTimestamp(QDateTime::currentDateTime());
    if (m_Form.list->IsEmpty()) {
        ShowMessage(this, QStringLiteral("暂时没有数据不能进行保存和打印..."), InfoTitle, MessageIcon::Warning);
        return;
    }
    // A failed save keeps the rows for another try and prints nothing.
    if (!StoreWaybills(m_Conn, m_Form.list->Rows(), savedAt))
        return;
    (this->*print)();
    clearFormAfterSave();
    m_Form.list->setRowCount(0);
    GenerateNumber();
}

void CDocPrint::PrintWaybill()
{
    PrintWaybillForm(m_Form.list->Rows(), this);
}

void CDocPrint::PrintPlain()
{
    PrintPlainWaybill(m_Form.list->Rows(), this);
}

void CDocPrint::clearFormAfterSave()
{
    // Unlike clearGoodsPart, this also empties names, telephones, address and remarks.
    // Destination, goods name and pay method stay.
    for (QComboBox *box : {m_Form.receiver, m_Form.receiverPhone, m_Form.sender, m_Form.senderPhone})
        box->setEditText(QString());
    for (QLineEdit *field : {m_Form.address, m_Form.pieces, m_Form.weight, m_Form.remarks})
        field->clear();
    m_Form.freight->setText(NoAmount);
    m_Form.insured->setText(NoAmount);
    setGoodsPayment(GoodsPayment::None, QString());
}

void CDocPrint::reject()
{
    // Closing asks only while rows remain unsaved; any answer but Yes keeps the dialog open.
    if (!m_Form.list->IsEmpty()
        && ShowMessage(this, QStringLiteral("列表中还有没有保存的货运记录，关闭窗口将放弃这些记录。\n\n确定要关闭吗？"),
                       NoticeTitle, MessageIcon::Question, MessageButtons::YesNo)
               != MessageAnswer::Yes)
        return;
    QDialog::reject();
}
