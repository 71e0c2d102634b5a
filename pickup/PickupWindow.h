#pragma once

#include "DatabaseConnection.h"
#include "FieldSnapshot.h"
#include "OrderRecord.h"
#include "PickupForm.h"
#include "PickupQuery.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
struct LookupList;

// The pickup management window (提货管理): lists the waybills of one
// destination, period and pickup state with the sums charged and received,
// and records for one waybill what was actually received and whether the
// goods were picked up. Several windows may be open at once, each with its
// own connection and its own selected waybill.
class PickupWindow : public QDialog
{
    Q_OBJECT

public:
    explicit PickupWindow(QWidget *parent = nullptr);
    ~PickupWindow() override;

public Q_SLOTS:
    // Closing with unconfirmed changes to the edit group asks first.
    void reject() override;

private:
    // Fills the destination and state boxes; no query runs yet.
    void loadContents();
    // Lists the waybills the filters choose, with their totals.
    void OnQuery();
    // Loads the clicked waybill, or the one moved to with the keyboard, into
    // the locked edit group.
    void OnClickList();
    // Unlocks the edit group.
    void OnUnlock();
    // Writes the edit group into the selected waybill and lists again.
    void OnConfirm();
    // Hands the list to the workbook export.
    void OnExport();

    void connectControls();
    PickupFilter currentFilter() const;
    void showTotals(const ResultTable &rows);
    void returnToList(int id);
    void setEditGroupEnabled(bool enabled);
    void putRecord(const OrderRecord &record);
    OrderRecord editedRecord() const;

    DatabaseConnection m_Conn;
    PickupForm m_Form;
    // The waybill whose record the edit group holds; 0 when none.
    int m_SelectedId = 0;
    // What the edit group held when the waybill was loaded.
    FieldSnapshot m_Loaded;
    // What the listed rows were queried for: the export names them so, even
    // after the filters were changed without a new query.
    PickupFilter m_Listed;
};
