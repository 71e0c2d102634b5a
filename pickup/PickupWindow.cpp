#include "PickupWindow.h"

#include "AmountText.h"
#include "CloseQuestion.h"
#include "DateRangeCheck.h"
#include "FieldCheck.h"
#include "LookupBox.h"
#include "LookupLists.h"
#include "MessageSeam.h"
#include "MessageTitles.h"
#include "OrderById.h"
#include "PickupExport.h"
#include "PickupQuery.h"
#include "PickupStore.h"
#include "PickupTotals.h"
#include "ResultList.h"
#include "RewriteOnLeave.h"
#include "Schema.h"
#include "TovixApp.h"
#include "WindowSetup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString WaybillGone = QStringLiteral("这张运单已不在数据库中（可能已被删除），请重新查询。");
const QString NothingClicked = QStringLiteral("没有修改任何数据：请先在列表中点选要修改的运单。");
const QString NothingWritten = QStringLiteral("没有修改任何数据：这张运单已不在数据库中（可能已被删除）。");

// The logged-in user, as a waybill's history names who changed it.
HistoryActor loggedInActor()
{
    return {TheApp().m_CurrentAccount, TheApp().m_CurrentUser};
}

} // namespace

PickupWindow::PickupWindow(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(true))
{
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("提货管理"), parent);
    connectControls();
    loadContents();
}

PickupWindow::~PickupWindow() = default;

void PickupWindow::loadContents()
{
    // When the database cannot be reached the clerk is told once, not once
    // for each list.
    if (!FillLookupBox(m_Form.destination, LookupListLoader(m_Conn, Destinations)) || !FillLookupBox(m_Form.stateFilter, LookupListLoader(m_Conn, PickupStates)))
        return;
    // A new waybill waits in the first pickup state, so the list opens on those.
    SelectEntryOrFirst(m_Form.stateFilter, QString::fromUtf8(FirstPickupState));
    FillLookupBox(m_Form.statePicker, LookupListLoader(m_Conn, PickupStates));
}

void PickupWindow::connectControls()
{
    connect(m_Form.queryButton, &QPushButton::clicked, this, &PickupWindow::OnQuery);
    connect(m_Form.list, &ResultList::ItemClicked, this, &PickupWindow::OnClickList);
    // A clerk at the keyboard chooses a waybill by moving to its row.
    connect(m_Form.list, &ResultList::ItemChosenByKey, this, &PickupWindow::OnClickList);
    connect(m_Form.unlockButton, &QPushButton::clicked, this, &PickupWindow::OnUnlock);
    connect(m_Form.confirmButton, &QPushButton::clicked, this, &PickupWindow::OnConfirm);
    connect(m_Form.exportButton, &QPushButton::clicked, this, &PickupWindow::OnExport);
    // Choosing a state, even the one shown, or typing one fills the state field.
    connect(m_Form.statePicker, &QComboBox::textActivated, m_Form.state, &QLineEdit::setText);
    connect(m_Form.statePicker->lineEdit(), &QLineEdit::textEdited, m_Form.state, &QLineEdit::setText);
    RewriteOnLeave::Watch(m_Form.AmountFields(), FormatAmount);
}

PickupFilter PickupWindow::currentFilter() const
{
    return {m_Form.destination->currentText(), m_Form.receiver->text(),  m_Form.number->text(),
            m_Form.stateFilter->currentText(), m_Form.firstDay->date(), m_Form.lastDay->date()};
}

void PickupWindow::OnQuery()
{
    if (!CheckDateRange(this, m_Form.firstDay, m_Form.lastDay))
        return;
    m_Form.list->RemoveAllRows();
    m_Listed = currentFilter();
    ResultTable rows;
    if (QueryPickupList(m_Conn, m_Listed, &rows)) {
        showTotals(rows);
        m_Form.list->SetResult(std::move(rows));
    } else {
        // Nothing is listed, so the totals of an earlier query would mislead.
        m_Form.chargedTotals->clear();
        m_Form.receivedTotals->clear();
    }
    m_Form.exportButton->setEnabled(m_Form.list->RowCount() > 0);
}

void PickupWindow::showTotals(const ResultTable &rows)
{
    const PickupTotals totals = SumPickupRows(rows);
    m_Form.chargedTotals->setText(ChargedTotalsLine(totals));
    m_Form.receivedTotals->setText(ReceivedTotalsLine(totals));
}

void PickupWindow::OnClickList()
{
    const int id = int(m_Form.list->SelectedId());
    // The ID is kept only once its record has loaded, so that a failed
    // click can never write these fields into another waybill.
    m_SelectedId = 0;
    if (id <= 0)
        return;
    setEditGroupEnabled(false);
    OrderRecord record;
    const Presence loaded = LoadOrderById(m_Conn, id, &record);
    if (loaded == Presence::Missing)
        ShowMessage(this, WaybillGone, MessageTitle::Notice(), MessageIcon::Warning);
    putRecord(record);
    ShowBoxText(m_Form.statePicker, record.value(OrderField::PickupState));
    if (loaded == Presence::Found)
        m_SelectedId = id;
}

void PickupWindow::OnUnlock()
{
    setEditGroupEnabled(true);
}

void PickupWindow::OnConfirm()
{
    if (m_SelectedId <= 0) {
        ShowMessage(this, NothingClicked, MessageTitle::Notice(), MessageIcon::Warning);
        return;
    }
    if (!CheckFields(this, m_Form.AmountFields(), AmountProblem))
        return;
    // Amounts the clerk did not touch stay as stored.
    RewriteFields(m_Loaded.Changed(m_Form.AmountFields()), FormatAmount);
    switch (SavePickup(m_Conn, m_SelectedId, editedRecord(), loggedInActor())) {
    case PickupSaved::Failed:
        // The user has been told why; the fields stay open for another try.
        return;
    case PickupSaved::NoSuchWaybill:
        ShowMessage(this, NothingWritten, MessageTitle::Notice(), MessageIcon::Warning);
        break;
    case PickupSaved::Written:
        ShowMessage(this, QStringLiteral("数据修改成功!"), MessageTitle::Notice(), MessageIcon::Warning);
        break;
    }
    const int changedId = m_SelectedId;
    OnQuery();
    setEditGroupEnabled(false);
    returnToList(changedId);
}

// The clerk goes on from the list, on the waybill just changed when the
// filters still list it.
void PickupWindow::returnToList(int id)
{
    m_Form.list->SelectId(id);
    m_Form.list->setFocus(Qt::OtherFocusReason);
}

void PickupWindow::OnExport()
{
    ExportListToTemplate(this, m_Form.list->Result(),
                         PickupListExport(m_Listed));
}

void PickupWindow::reject()
{
    if (m_Form.confirmButton->isEnabled() && m_Loaded.Differs()
        && !ConfirmClose(this, QStringLiteral("提货和收款的修改还没有确认，关闭窗口将放弃这些修改。")))
        return;
    QDialog::reject();
}

void PickupWindow::setEditGroupEnabled(bool enabled)
{
    for (const auto &[field, edit] : m_Form.PickupFields())
        edit->setEnabled(enabled);
    m_Form.confirmButton->setEnabled(enabled);
}

void PickupWindow::putRecord(const OrderRecord &record)
{
    QList<QLineEdit *> edits;
    for (const auto &[field, edit] : m_Form.PickupFields()) {
        edit->setText(record.value(field));
        edits << edit;
    }
    m_Loaded.Take(edits);
}

OrderRecord PickupWindow::editedRecord() const
{
    OrderRecord record(OrderField::Count);
    for (const auto &[field, edit] : m_Form.PickupFields())
        record[field] = edit->text();
    return record;
}
