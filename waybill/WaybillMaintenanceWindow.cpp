/*
 * Runs the waybill maintenance dialog: a query lists stored waybills, and a click or arrow key
 * loads one by its ID into the edit group. The buttons then correct, delete, print or show the
 * history of that waybill. m_SelectedId, m_ShownNumber and the m_Loaded snapshot describe the
 * waybill the edit group shows. showWaybill sets all three, and forgetWaybill clears the ID once
 * the store no longer has that waybill. The group stays locked until Edit unlocks it, and Confirm
 * or a new click locks it again. Printing and history read the waybill back from the database by
 * m_SelectedId, never from the fields.
 */
#include "WaybillMaintenanceWindow.h"

#include "AmountText.h"
#include "CloseQuestion.h"
#include "DateRangeCheck.h"
#include "EnterMovesFocus.h"
#include "FieldCheck.h"
#include "LookupBox.h"
#include "LookupLists.h"
#include "MessageSeam.h"
#include "MessageTitles.h"
#include "OrderById.h"
#include "PlainWaybillPrinter.h"
#include "ResultList.h"
#include "RewriteOnLeave.h"
#include "StoredWaybills.h"
#include "TovixApp.h"
#include "WaybillHistoryDialog.h"
#include "WaybillPrinter.h"
#include "WindowSetup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString DateFormat = QStringLiteral("yyyy-MM-dd");

void warn(QWidget *owner, const QString &text)
{
    ShowMessage(owner, text, MessageTitle::Info(), MessageIcon::Warning);
}

// The logged-in user, as a waybill's history names who changed it.
HistoryActor loggedInActor()
{
    // Reads the account and user from the application at each call, so a correction or deletion
    // names whoever is logged in at that moment.
    return {TheApp().m_CurrentAccount, TheApp().m_CurrentUser};
}

} // namespace

WaybillMaintenanceWindow::WaybillMaintenanceWindow(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(true))
{
    // The form's controls must exist before SetUpDialog and connectControls use them, and
    // loadContents then fills them.
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("单据维护"), parent);
    connectControls();
    // Enter presses the button that has the focus and moves on from anywhere else.
    new EnterMovesFocus(this, {m_Form.queryButton, m_Form.deleteButton, m_Form.editButton, m_Form.confirmButton,
                               m_Form.formPrintButton, m_Form.plainPrintButton});
    loadContents();
}

WaybillMaintenanceWindow::~WaybillMaintenanceWindow() = default;

void WaybillMaintenanceWindow::loadContents()
{
    FillLookupBox(m_Form.destination, LookupListLoader(m_Conn, Destinations));
    // Starts with the group locked and empty under ID 0, which also leaves the print buttons off
    // until a waybill is shown.
    setGroupLocked(true);
    showWaybill(0, {});
}

void WaybillMaintenanceWindow::connectControls()
{
    connect(m_Form.queryButton, &QPushButton::clicked, this, &WaybillMaintenanceWindow::OnQuery);
    connect(m_Form.list, &ResultList::ItemClicked, this, &WaybillMaintenanceWindow::OnClickList);
    connect(m_Form.editButton, &QPushButton::clicked, this, &WaybillMaintenanceWindow::OnEdit);
    connect(m_Form.confirmButton, &QPushButton::clicked, this, &WaybillMaintenanceWindow::OnConfirm);
    connect(m_Form.deleteButton, &QPushButton::clicked, this, &WaybillMaintenanceWindow::OnDelete);
    connect(m_Form.historyButton, &QPushButton::clicked, this, &WaybillMaintenanceWindow::OnHistory);
    connect(m_Form.formPrintButton, &QPushButton::clicked, this, &WaybillMaintenanceWindow::OnFormPrint);
    connect(m_Form.plainPrintButton, &QPushButton::clicked, this, &WaybillMaintenanceWindow::OnPlainPrint);
    // Moving to a row with the keyboard shows it as a click does.
    connect(m_Form.list, &ResultList::ItemChosenByKey, this, &WaybillMaintenanceWindow::OnClickList);
    // Leaving any of the four amount fields rewrites its text through FormatAmount.
    RewriteOnLeave::Watch(amountFields(), FormatAmount);
}

QList<NamedField> WaybillMaintenanceWindow::amountFields() const
{
    using namespace OrderField;
    // The same four fields and names serve the rewrite on leave, OnConfirm's check and the test
    // for which amounts the clerk changed.
    return {{m_Form.fields.value(Freight), QStringLiteral("运费")},
            {m_Form.fields.value(Insured), QStringLiteral("保价金额")},
            {m_Form.fields.value(Collected), QStringLiteral("代收货款")},
            {m_Form.fields.value(Advanced), QStringLiteral("垫付货款")}};
}

void WaybillMaintenanceWindow::OnQuery()
{
    if (!CheckDateRange(this, m_Form.firstDate, m_Form.lastDate))
        return;
    // The list is cleared before the lookup, so a failed lookup leaves it empty rather than
    // showing the old rows.
    m_Form.list->RemoveAllRows();
    m_Form.firstDate->setDisplayFormat(DateFormat);
    m_Form.lastDate->setDisplayFormat(DateFormat);
    const WaybillFilter filter{m_Form.destination->currentText(), m_Form.firstDate->date(),
                               m_Form.lastDate->date()};
    ResultTable rows;
    if (FindStoredWaybills(m_Conn, filter, &rows))
        m_Form.list->SetResult(std::move(rows));
}

void WaybillMaintenanceWindow::OnClickList(int row)
{
    // A click beside the rows keeps the waybill shown, and the one a
    // correction or a print goes to.
    if (row < 0)
        return;
    // Any click on a row relocks the group and drops an unlocked edit. An ID of 0 or less, a
    // missing waybill or a failed load clears the fields and leaves no waybill chosen.
    setGroupLocked(true);
    const int id = int(m_Form.list->Result().Id(row));
    OrderRecord record;
    if (id > 0 && LoadOrderById(m_Conn, id, &record) == Presence::Found)
        showWaybill(id, record);
    else
        showWaybill(0, {});
}

void WaybillMaintenanceWindow::OnEdit()
{
    setGroupLocked(false);
    // Focus goes to the FirstCorrectable field so the clerk can start typing at once.
    m_Form.fields.value(FirstCorrectable)->setFocus();
}

void WaybillMaintenanceWindow::OnConfirm()
{
    if (m_SelectedId <= 0) {
        warn(this, QStringLiteral("没有选择单据，数据没有修改。\n\n请先在列表中点击要修改的单据。"));
        return;
    }
    // One amount that fails AmountProblem refuses the whole correction, and nothing is written.
    if (!CheckFields(this, amountFields(), AmountProblem))
        return;
    // Amounts the clerk did not touch stay as stored.
    RewriteFields(m_Loaded.Changed(amountFields()), FormatAmount);
    // Failed leaves the text and the unlocked group as they are, so the clerk can try again.
    // NotFound and Done both list afresh and lock the group, which keeps reject from asking about
    // text already saved or discarded.
    switch (CorrectWaybill(m_Conn, m_SelectedId, formRecord(), loggedInActor())) {
    case WaybillChange::Failed:
        return;
    case WaybillChange::NotFound:
        forgetWaybill();
        warn(this, QStringLiteral("该单据已被删除，数据没有修改。"));
        break;
    case WaybillChange::Done:
        ShowMessage(this, QStringLiteral("数据修改成功!"), MessageTitle::Notice(), MessageIcon::Warning);
        break;
    }
    OnQuery();
    setGroupLocked(true);
}

void WaybillMaintenanceWindow::OnHistory()
{
    // The waybill the edit group shows, as the print buttons take it: after
    // a correction the list is listed afresh with no row chosen, and the
    // clerk asks for the history of the waybill just corrected.
    if (m_SelectedId <= 0) {
        ShowMessage(this, QStringLiteral("没有选择记录"), MessageTitle::Info(), MessageIcon::Information);
        return;
    }
    ResultTable history(WaybillHistoryColumns());
    if (!LoadWaybillHistory(m_Conn, m_SelectedId, &history))
        return;
    // The history dialog is titled by m_ShownNumber, the number the waybill had when it was shown.
    WaybillHistoryDialog dialog(this, m_ShownNumber, history);
    dialog.exec();
}

void WaybillMaintenanceWindow::OnDelete()
{
    // Deletion goes by the list's selected row, which may not be the waybill the edit group shows.
    const int row = m_Form.list->SelectedRow();
    if (row < 0) {
        ShowMessage(this, QStringLiteral("没有选择记录"), MessageTitle::Info(), MessageIcon::Information);
        return;
    }
    const QString question = QStringLiteral("确认删除编号为 %1、收货人为 %2 的单据吗？删除后将不能恢复！")
                                 .arg(m_Form.list->Result().Text(row, ResultNumberCell),
                                      m_Form.list->Result().Text(row, ResultReceiverCell));
    if (ShowMessage(this, question, MessageTitle::Info(), MessageIcon::Warning, MessageButtons::YesNoDefaultNo)
        != MessageAnswer::Yes)
        return;
    const int id = int(m_Form.list->Result().Id(row));
    const WaybillChange change = DeleteWaybill(m_Conn, id, loggedInActor());
    if (change == WaybillChange::Failed)
        return;
    // When the deleted waybill is the one shown, corrections and prints no longer reach it, though
    // its text stays in the fields.
    if (id == m_SelectedId)
        forgetWaybill();
    if (change == WaybillChange::NotFound) {
        warn(this, QStringLiteral("该单据已不存在，没有删除任何记录。"));
        return;
    }
    m_Form.list->RemoveRow(row);
    ShowMessage(this, QStringLiteral("数据删除成功!"), MessageTitle::Notice(), MessageIcon::Warning);
}

void WaybillMaintenanceWindow::OnFormPrint()
{
    printStoredWaybill(PrintWaybillForm);
}

void WaybillMaintenanceWindow::OnPlainPrint()
{
    printStoredWaybill(PrintPlainWaybill);
}

// Prints the stored state of the waybill shown, read again from the
// database, not what the fields may hold unconfirmed.
void WaybillMaintenanceWindow::printStoredWaybill(void (*print)(const QList<WaybillRow> &, QWidget *))
{
    OrderRecord record;
    // With no waybill shown, the load is skipped and the Missing branch warns. A failed load
    // returns without a message.
    switch (m_SelectedId > 0 ? LoadOrderById(m_Conn, m_SelectedId, &record) : Presence::Missing) {
    case Presence::Failed:
        return;
    case Presence::Missing:
        forgetWaybill();
        warn(this, QStringLiteral("该单据已不存在，不能打印。"));
        return;
    case Presence::Found:
        print({record}, this);
        return;
    }
}

void WaybillMaintenanceWindow::reject()
{
    // Asks only while the group is unlocked and a field differs from the snapshot taken by
    // showWaybill. A locked group or unchanged text closes at once.
    if (m_Form.confirmButton->isEnabled() && m_Loaded.Differs()
        && !ConfirmClose(this, QStringLiteral("单据的修改还没有确认，关闭窗口将放弃这些修改。")))
        return;
    QDialog::reject();
}

void WaybillMaintenanceWindow::setGroupLocked(bool locked)
{
    // Locks only the fields and Confirm. The print buttons follow the shown waybill instead.
    for (QLineEdit *field : std::as_const(m_Form.fields))
        field->setEnabled(!locked);
    m_Form.confirmButton->setEnabled(!locked);
}

void WaybillMaintenanceWindow::showWaybill(int id, const OrderRecord &record)
{
    for (auto it = m_Form.fields.cbegin(); it != m_Form.fields.cend(); ++it)
        it.value()->setText(record.value(it.key()));
    // The snapshot is taken after the texts are set, so Differs and Changed compare against
    // exactly what was shown.
    m_Loaded.Take(m_Form.fields.values());
    m_SelectedId = id;
    m_ShownNumber = record.value(OrderField::Number);
    setPrintButtonsEnabled(id > 0);
}

void WaybillMaintenanceWindow::forgetWaybill()
{
    m_SelectedId = 0;
    setPrintButtonsEnabled(false);
}

void WaybillMaintenanceWindow::setPrintButtonsEnabled(bool enabled)
{
    m_Form.formPrintButton->setEnabled(enabled);
    m_Form.plainPrintButton->setEnabled(enabled);
}

OrderRecord WaybillMaintenanceWindow::formRecord() const
{
    // The record is sized to OrderField::Count so that every key of the fields map can be indexed.
    OrderRecord record(OrderField::Count);
    for (auto it = m_Form.fields.cbegin(); it != m_Form.fields.cend(); ++it)
        record[it.key()] = it.value()->text();
    return record;
}
