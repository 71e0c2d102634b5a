#pragma once

#include "DatabaseConnection.h"
#include "FieldSnapshot.h"
#include "OrderRecord.h"
#include "WaybillCells.h"
#include "WaybillMaintenanceForm.h"

#include <QDialog>

struct NamedField;

// The waybill maintenance window (单据维护): stored waybills are found by
// save date and destination, shown by a click in the edit group below the
// list, corrected, deleted or printed again onto the preprinted form.
// Several windows may be open at once, each with its own connection.
class WaybillMaintenanceWindow : public QDialog
{
    Q_OBJECT

public:
    explicit WaybillMaintenanceWindow(QWidget *parent = nullptr);
    ~WaybillMaintenanceWindow() override;

    // The ID of the waybill the edit group shows; 0 when it shows none.
    int SelectedId() const { return m_SelectedId; }

public Q_SLOTS:
    // Closing with unconfirmed corrections asks before they are discarded.
    void reject() override;

private:
    // Fills the destination filter as the entry window fills its list.
    void loadContents();
    // Lists the waybills of the chosen destination and save dates.
    void OnQuery();
    // Shows the waybill of the clicked row (-1: no row was hit).
    void OnClickList(int row);
    // Unlocks the edit group.
    void OnEdit();
    // Writes the edit group into the waybill last clicked.
    void OnConfirm();
    // Deletes the waybill of the selected row.
    void OnDelete();
    // Shows the chosen waybill's change history.
    void OnHistory();
    // Prints the waybill last clicked, as stored, onto the preprinted form.
    void OnFormPrint();
    void OnPlainPrint();

    void connectControls();
    QList<NamedField> amountFields() const;
    void setGroupLocked(bool locked);
    // Shows the waybill with that ID in the edit group (0 and an empty
    // record: none, the fields cleared).
    void showWaybill(int id, const OrderRecord &record);
    // The shown waybill is gone from the store: no longer corrected or printed.
    void forgetWaybill();
    void setPrintButtonsEnabled(bool enabled);
    void printStoredWaybill(void (*print)(const QList<WaybillRow> &, QWidget *));
    OrderRecord formRecord() const;

    // The ID of the waybill the edit group shows; 0 when it shows none.
    int m_SelectedId = 0;
    // The number of that waybill, for the title of its history.
    QString m_ShownNumber;
    DatabaseConnection m_Conn;
    WaybillMaintenanceForm m_Form;
    // What the edit group held when the waybill was shown.
    FieldSnapshot m_Loaded;
};
