/*
 * Runs the waybill entry dialog: the constructor builds the form, the list menu, the signal
 * connections and the focus watching, then loadContents fills the choice lists and numbers the
 * first waybill. The clerk adds the form as a row at the top of the entry list, can pull a row
 * back into the form or delete rows from the context menu, then saves; saveAndPrint stores every
 * row, prints the list with the chosen printer, clears the form and the list and generates the
 * next number. m_GeneratedNumber marks automatically numbered rows, m_SavedNumber holds it while
 * the clerk numbers by hand, and m_RefusedNumber carries a number the store refused into the next
 * save. Focus events on the four name and phone boxes drive client lookups and empty their
 * drop-down lists on leaving.
 */
#include "WaybillEntryWindow.h"

#include "AmountText.h"
#include "Clients.h"
#include "CloseQuestion.h"
#include "EnterMovesFocus.h"
#include "FieldCheck.h"
#include "LookupBox.h"
#include "LookupLists.h"
#include "MessageSeam.h"
#include "MessageTitles.h"
#include "PlainWaybillPrinter.h"
#include "RewriteOnLeave.h"
#include "TimestampText.h"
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

// Shown when Modify or Delete finds no selected row.
const QString NoRowSelected = QStringLiteral("没有选择记录");

// Whether the focus is on a part of control, such as its open drop-down list.
bool holdsFocusWidget(QObject *control)
{
    // Walks up the parent chain from the focused widget; with no focus widget at all the loop
    // never runs and the result is false.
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
    switch (event->reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason: return false;
    // Tab, Backtab, mouse and the remaining reasons all count as entering.
    default: return true;
    }
}

} // namespace

WaybillEntryWindow::WaybillEntryWindow(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(true))
{
    // Must come first: every later step reaches the controls through m_Form.
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("销售开票"), parent);
    buildListMenu();
    connectControls();
    watchFocus();
    new EnterMovesFocus(this, {m_Form.addButton, m_Form.saveButton, m_Form.plainPrintButton});
    // Runs last, once the controls are connected and watched.
    loadContents();
}

WaybillEntryWindow::~WaybillEntryWindow() = default;

void WaybillEntryWindow::loadContents()
{
    // When the database cannot be reached the clerk is told once, not once
    // for each list.
    const bool reached = FillLookupBox(m_Form.destination, LookupListLoader(m_Conn, Destinations));
    // Runs between the loads, and whether or not the first load reached the database.
    GenerateNumber();
    // Pay methods load only if goods names loaded too, because && stops at the first false.
    if (reached && FillLookupBox(m_Form.goodsName, LookupListLoader(m_Conn, GoodsNames)))
        FillLookupBox(m_Form.payMethod, LookupListLoader(m_Conn, PayMethods));
    // By default one save holds one waybill.
    m_Form.singleRecord->setChecked(true);
    m_Form.manualNumber->setChecked(false);
    m_Form.destination->setFocus();
}

void WaybillEntryWindow::connectControls()
{
    connect(m_Form.addButton, &QPushButton::clicked, this, &WaybillEntryWindow::OnAddToList);
    connect(m_Form.saveButton, &QPushButton::clicked, this, &WaybillEntryWindow::SaveWaybills);
    connect(m_Form.plainPrintButton, &QPushButton::clicked, this, &WaybillEntryWindow::SavePlainWaybills);
    connect(m_Form.manualNumber, &QCheckBox::clicked, this, &WaybillEntryWindow::OnManualNumber);
    // Each click resets the goods amount to NoAmount, so an amount typed under one payment does
    // not carry over to the other.
    connect(m_Form.collect, &QRadioButton::clicked, this,
            [this] { setGoodsPayment(GoodsPayment::Collect, NoAmount); });
    connect(m_Form.advance, &QRadioButton::clicked, this,
            [this] { setGoodsPayment(GoodsPayment::Advance, NoAmount); });
    for (QComboBox *nameBox : {m_Form.receiver, m_Form.sender}) {
        AddTypingDropDown(nameBox);
        // textEdited fires only on typing, not on setEditText, so filling the box from code starts
        // no lookup.
        connect(nameBox->lineEdit(), &QLineEdit::textEdited, this, [this, nameBox] { lookUpCustomers(nameBox); });
    }
}

void WaybillEntryWindow::buildListMenu()
{
    m_ListMenu = new QMenu(QStringLiteral("CtrlList"), this);
    // The menu and each action take their Id as object name, e.g. the menu is named "144".
    m_ListMenu->setObjectName(QString::number(WaybillEntryForm::ListMenu));
    const auto addItem = [this](int id, const QString &text, void (WaybillEntryWindow::*handler)()) {
        // This addAction overload connects the action's triggered signal to handler on this
        // dialog.
        QAction *action = m_ListMenu->addAction(text, this, handler);
        action->setObjectName(QString::number(id));
    };
    addItem(WaybillEntryForm::ModifyItem, QStringLiteral("修改(&M)"), &WaybillEntryWindow::OnModify);
    addItem(WaybillEntryForm::DeleteItem, QStringLiteral("删除(&D)"), &WaybillEntryWindow::OnDelete);
    m_ListMenu->addSeparator();
    addItem(WaybillEntryForm::DeleteAllItem, QStringLiteral("全部删除(&A)"), &WaybillEntryWindow::OnDeleteAll);
}

void WaybillEntryWindow::watchFocus()
{
    // These four boxes are filtered by this dialog's eventFilter.
    for (QWidget *control : {m_Form.receiver, m_Form.receiverPhone, m_Form.sender, m_Form.senderPhone})
        control->installEventFilter(this);
    // amountFields runs once here, so the goods amount's name passed along is the one for the
    // payment shown at this moment.
    RewriteOnLeave::Watch(amountFields(), FormatAmount);
}

bool WaybillEntryWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool focusChange = event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut;
    // A drop-down list opening, in use or closing moves the focus without
    // the field being left.
    if (!focusChange || static_cast<QFocusEvent *>(event)->reason() == Qt::PopupFocusReason)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // A FocusOut whose new focus is still inside the box, such as its own line edit, is not
        // treated as leaving.
        if (!holdsFocusWidget(watched))
            onFocusOut(watched);
    } else if (entersTheField(static_cast<QFocusEvent *>(event))) {
        onFocusIn(watched);
    }
    // The filter never consumes an event; it always hands over to the base class.
    return QDialog::eventFilter(watched, event);
}

void WaybillEntryWindow::onFocusIn(QObject *watched)
{
    // The receiver's phones are looked up even for an empty receiver name; the sender's are not
    // (the true argument).
    if (watched == m_Form.receiverPhone)
        fillTelephone(m_Form.receiverPhone, m_Form.receiver, false);
    else if (watched == m_Form.senderPhone)
        fillTelephone(m_Form.senderPhone, m_Form.sender, true);
}

void WaybillEntryWindow::onFocusOut(QObject *watched)
{
    // Only the combo boxes are handled; the drop-down list is emptied but the typed text stays, so
    // the next typing starts a fresh lookup.
    for (QComboBox *box : {m_Form.receiver, m_Form.receiverPhone, m_Form.sender, m_Form.senderPhone}) {
        if (watched == box)
            EmptyListKeepingText(box);
    }
}

void WaybillEntryWindow::lookUpCustomers(QComboBox *nameBox)
{
    // Once items are in the list, further typing looks up nothing until onFocusOut empties the
    // list again.
    if (nameBox->count() > 0)
        return;
    QStringList names;
    // On failure the list stays empty, so the next keystroke tries again.
    if (!ClientNamesContaining(m_Conn, nameBox->currentText(), &names))
        return;
    InsertAtTop(nameBox, names);
    OpenTypingDropDown(nameBox);
}

void WaybillEntryWindow::fillTelephone(QComboBox *phoneBox, QComboBox *nameBox, bool skipEmptyName)
{
    const QString name = nameBox->currentText();
    if (skipEmptyName && name.isEmpty())
        return;
    QStringList phones;
    // On failure phoneBox is left unchanged.
    if (!ClientPhonesOf(m_Conn, name, &phones))
        return;
    InsertAtTop(phoneBox, phones);
    SelectFirstEntry(phoneBox);
}

void WaybillEntryWindow::GenerateNumber()
{
    // Remembered so that rows and the number field can later be told apart as generated or typed
    // by hand.
    m_GeneratedNumber = CurrentWaybillNumber();
    m_Form.number->setText(m_GeneratedNumber);
    // Moves the cursor to the start without selecting, so a long number shows from its beginning.
    m_Form.number->home(false);
    m_Form.date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_Form.issuer->setText(TheApp().m_CurrentUser);
    // Only per-waybill fields are reset; destination, names, goods name, pay method and goods
    // payment stay as they are.
    m_Form.receiverPhone->setEditText(QString());
    m_Form.address->clear();
    m_Form.pieces->clear();
    m_Form.weight->clear();
    m_Form.senderPhone->setEditText(QString());
    m_Form.remarks->clear();
    // Freight and insured get NoAmount rather than an empty text.
    m_Form.freight->setText(NoAmount);
    m_Form.insured->setText(NoAmount);
}

GoodsPayment WaybillEntryWindow::currentPayment() const
{
    // Collect is tested first, so it would win if both were checked; setGoodsPayment never checks
    // both.
    if (m_Form.collect->isChecked())
        return GoodsPayment::Collect;
    if (m_Form.advance->isChecked())
        return GoodsPayment::Advance;
    return GoodsPayment::None;
}

void WaybillEntryWindow::setGoodsPayment(GoodsPayment payment, const QString &amount)
{
    m_Form.collect->setChecked(payment == GoodsPayment::Collect);
    m_Form.advance->setChecked(payment == GoodsPayment::Advance);
    m_Form.goodsAmountLabel->setText(GoodsPaymentLabel(payment));
    // With None both radios are unchecked and the amount field is disabled.
    m_Form.goodsAmount->setEnabled(payment != GoodsPayment::None);
    m_Form.goodsAmount->setText(amount);
}

WaybillRow WaybillEntryWindow::formRow() const
{
    // CellsForPayment turns the payment and the single amount field into the two cells the row
    // stores for collected and advanced goods.
    const GoodsPaymentCells payment = CellsForPayment(currentPayment(), m_Form.goodsAmount->text());
    // The cells go in entry-column order, which putRowIntoForm reads back by OrderField index;
    // changing one order without the other misplaces the cells.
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

QList<NamedField> WaybillEntryWindow::requiredFields() const
{
    // Only destination and receiver are required.
    return {{m_Form.destination->lineEdit(), QStringLiteral("发往")},
            {m_Form.receiver->lineEdit(), QStringLiteral("收货人")}};
}

QList<NamedField> WaybillEntryWindow::amountFields() const
{
    QString goodsAmountName = GoodsPaymentLabel(currentPayment());
    // Removes the last character, so the label must end in its colon for the name to read right.
    goodsAmountName.chop(1); // its colon
    return {{m_Form.freight, QStringLiteral("运费")},
            {m_Form.insured, QStringLiteral("保价金额")},
            {m_Form.goodsAmount, goodsAmountName}};
}

// Whether goods or charges were typed since the last row went to the list;
// the receiver, sender and address stay in the form by design.
bool WaybillEntryWindow::holdsTypedGoods() const
{
    // Whitespace alone counts as empty.
    if (!m_Form.pieces->text().trimmed().isEmpty() || !m_Form.weight->text().trimmed().isEmpty())
        return true;
    for (const NamedField &amount : amountFields()) {
        // Text that ReadAmount cannot read becomes 1.0 and counts as typed goods; only an amount
        // that reads as zero counts as empty.
        if (ReadAmount(amount.field->text()).value_or(1.0) != 0.0)
            return true;
    }
    return false;
}

void WaybillEntryWindow::OnAddToList()
{
    // The single-record rule is checked before any field, so a second row is refused even when the
    // form is valid.
    if (m_Form.singleRecord->isChecked() && !m_Form.list->IsEmpty()) {
        ShowMessage(this, QStringLiteral("非常对不起！\n\n系统设置只允许录入一条货运记录！"), MessageTitle::Notice(),
                    MessageIcon::Error);
        return;
    }
    // Required fields are checked before amounts; the first failing set stops the add.
    if (!CheckFields(this, requiredFields(), MissingText) || !CheckFields(this, amountFields(), AmountProblem))
        return;
    // Amounts are rewritten before formRow reads them, so the list holds the formatted text.
    RewriteFields(amountFields(), FormatAmount);
    // The newest row goes above all others.
    m_Form.list->InsertTop(formRow());
    m_Form.goodsAmountLabel->setText(GoodsPaymentLabel(GoodsPayment::None));
    // Runs before clearGoodsPart, while names, phones and address are still in the form.
    AddClients();
    clearGoodsPart();
    m_Form.receiver->setFocus();
    // The next waybill's receiver is typed over the kept one.
    m_Form.receiver->lineEdit()->selectAll();
}

void WaybillEntryWindow::clearGoodsPart()
{
    m_Form.pieces->clear();
    m_Form.weight->clear();
    m_Form.freight->setText(NoAmount);
    m_Form.insured->setText(NoAmount);
    setGoodsPayment(GoodsPayment::None, QString());
}

void WaybillEntryWindow::AddClients()
{
    // The address goes only with the receiver; the sender is recorded with an empty address.
    const ClientEntry receiver{m_Form.receiver->currentText(), m_Form.receiverPhone->currentText(),
                               m_Form.address->text()};
    const ClientEntry sender{m_Form.sender->currentText(), m_Form.senderPhone->currentText(), QString()};
    RecordClients(m_Conn, receiver, sender);
}

void WaybillEntryWindow::contextMenuEvent(QContextMenuEvent *event)
{
    // Accepted even when the list is empty, so the event does not travel on to the parent.
    event->accept();
    if (m_Form.list->IsEmpty())
        return;
    // The menu opens at the mouse position for a right click anywhere on the dialog, not just on
    // the list.
    m_ListMenu->popup(QCursor::pos());
}

void WaybillEntryWindow::putRowIntoForm(const WaybillRow &cells)
{
    using namespace OrderField;
    // Date, number and issuer are not restored; the row re-added later takes the form's current
    // ones.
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
    // When the row has neither collected nor advanced goods, the radios and amount keep their
    // current state.
    if (settlement != GoodsPayment::None)
        setGoodsPayment(settlement, settlement == GoodsPayment::Collect ? payment.collected : payment.advanced);
    m_Form.sender->setEditText(cells.value(Sender));
    m_Form.senderPhone->setEditText(cells.value(SenderPhone));
    m_Form.remarks->setText(cells.value(Remarks));
}

void WaybillEntryWindow::OnModify()
{
    const int row = m_Form.list->FirstSelectedRow();
    if (row < 0) {
        ShowMessage(this, NoRowSelected, MessageTitle::Info(), MessageIcon::Information);
        return;
    }
    putRowIntoForm(m_Form.list->Row(row));
    // The row leaves the list only after its cells are in the form.
    m_Form.list->RemoveRow(row);
}

void WaybillEntryWindow::OnDelete()
{
    int row = m_Form.list->FirstSelectedRow();
    if (row < 0) {
        ShowMessage(this, NoRowSelected, MessageTitle::Info(), MessageIcon::Information);
        return;
    }
    // The first selected row is read again after each removal, so shifted indices never point at
    // the wrong row; the loop ends at -1.
    for (; row >= 0; row = m_Form.list->FirstSelectedRow())
        m_Form.list->RemoveRow(row);
}

void WaybillEntryWindow::OnDeleteAll()
{
    const QString question = QStringLiteral("确定要删除列表中的全部 %1 条货运记录吗？").arg(m_Form.list->RowCount());
    // No is the default answer, so pressing Enter keeps the rows.
    if (ShowMessage(this, question, MessageTitle::Notice(), MessageIcon::Question, MessageButtons::YesNoDefaultNo)
        == MessageAnswer::Yes)
        m_Form.list->RemoveAllRows();
}

void WaybillEntryWindow::OnManualNumber()
{
    if (m_Form.manualNumber->isChecked()) {
        m_Form.number->setReadOnly(false);
        // The generated number is kept aside and the field emptied for typing.
        m_SavedNumber = m_Form.number->text();
        m_Form.number->clear();
        return;
    }
    // The kept number returns, so anything typed by hand is dropped.
    m_Form.number->setText(m_SavedNumber);
    m_Form.number->home(false);
    m_Form.number->setReadOnly(true);
}

void WaybillEntryWindow::SaveWaybills()
{
    saveAndPrint(&WaybillEntryWindow::PrintWaybill);
}

void WaybillEntryWindow::SavePlainWaybills()
{
    saveAndPrint(&WaybillEntryWindow::PrintPlain);
}

void WaybillEntryWindow::saveAndPrint(void (WaybillEntryWindow::*print)())
{
    // Taken once, before the empty check, so every row of this save gets the same time.
    const QString savedAt = WaybillTimestamp(QDateTime::currentDateTime());
    if (m_Form.list->IsEmpty()) {
        ShowMessage(this, QStringLiteral("暂时没有数据不能进行保存和打印..."), MessageTitle::Info(), MessageIcon::Warning);
        return;
    }
    // Must run before the rows are read, so a number typed after a refusal reaches the store.
    renumberRefusedRows();
    // Rows that carry the generated number were numbered automatically.
    QList<WaybillRow> rows = m_Form.list->Rows();
    // rows goes in by pointer; the numbers StoreWaybills leaves in it are what showStoredNumbers
    // copies back.
    const WaybillSave save = StoreWaybills(m_Conn, &rows, savedAt, m_GeneratedNumber);
    if (save.outcome == SaveOutcome::NumberTaken)
        refuseTakenNumber(save.number);
    // A refused or failed save keeps the rows for another try and prints nothing.
    if (save.outcome != SaveOutcome::Stored)
        return;
    // Runs before printing because the printers read the list, not rows.
    showStoredNumbers(rows, save.number);
    (this->*print)();
    // The form is cleared, then the list, then the next number is generated; that order leaves the
    // window empty and freshly numbered.
    clearFormAfterSave();
    m_Form.list->RemoveAllRows();
    GenerateNumber();
}

void WaybillEntryWindow::refuseTakenNumber(const QString &number)
{
    ShowMessage(this, QStringLiteral("编号 %1 已被其他运单使用，请换一个编号。").arg(number), MessageTitle::Notice(),
                MessageIcon::Warning);
    // Read by renumberRefusedRows on the next save.
    m_RefusedNumber = number;
    m_Form.number->setFocus();
    m_Form.number->selectAll();
}

// The number typed after a refusal replaces the refused one in the rows.
void WaybillEntryWindow::renumberRefusedRows()
{
    // Nothing changes when no number was refused or the field is blank after trimming.
    const QString number = m_Form.number->text().trimmed();
    if (m_RefusedNumber.isEmpty() || number.isEmpty())
        return;
    for (int row = 0; row < m_Form.list->RowCount(); ++row) {
        // Only rows that carry the refused number are changed; the other rows keep theirs.
        if (m_Form.list->Row(row).value(OrderField::Number) == m_RefusedNumber)
            m_Form.list->SetCell(row, OrderField::Number, number);
    }
    // Cleared after one pass even if no row matched.
    m_RefusedNumber.clear();
}

// The list and the 编号 field show what was stored, as printing reads it.
void WaybillEntryWindow::showStoredNumbers(const QList<WaybillRow> &stored, const QString &automaticNumber)
{
    // Row i of stored is list row i, because Rows read the list top-down and nothing changed it in
    // between.
    for (int row = 0; row < stored.size(); ++row)
        m_Form.list->SetCell(row, OrderField::Number, stored.at(row).value(OrderField::Number));
    // Only a field still showing the generated number takes the stored one; a hand-typed number
    // stays.
    if (m_Form.number->text() == m_GeneratedNumber) {
        m_Form.number->setText(automaticNumber);
        m_Form.number->home(false);
    }
}

void WaybillEntryWindow::PrintWaybill()
{
    PrintWaybillForm(m_Form.list->Rows(), this);
}

void WaybillEntryWindow::PrintPlain()
{
    PrintPlainWaybill(m_Form.list->Rows(), this);
}

void WaybillEntryWindow::clearFormAfterSave()
{
    // Unlike clearGoodsPart this also empties names, phones, address and remarks; destination,
    // goods name and pay method stay.
    for (QComboBox *box : {m_Form.receiver, m_Form.receiverPhone, m_Form.sender, m_Form.senderPhone})
        box->setEditText(QString());
    for (QLineEdit *field : {m_Form.address, m_Form.pieces, m_Form.weight, m_Form.remarks})
        field->clear();
    m_Form.freight->setText(NoAmount);
    m_Form.insured->setText(NoAmount);
    setGoodsPayment(GoodsPayment::None, QString());
}

void WaybillEntryWindow::reject()
{
    QString unsaved;
    // Unsaved list rows take precedence, so the clerk gets only one question.
    if (!m_Form.list->IsEmpty())
        unsaved = QStringLiteral("列表中还有没有保存的货运记录，关闭窗口将放弃这些记录。");
    else if (holdsTypedGoods())
        unsaved = QStringLiteral("表单中的货物和费用还没有添加到列表，关闭窗口将放弃这些内容。");
    // A declined confirmation returns before QDialog::reject, so the dialog stays open.
    if (!unsaved.isEmpty() && !ConfirmClose(this, unsaved))
        return;
    QDialog::reject();
}
