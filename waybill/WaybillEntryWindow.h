#pragma once

#include "DatabaseConnection.h"
#include "GoodsPayment.h"
#include "WaybillCells.h"
#include "WaybillEntryForm.h"

#include <QDialog>
#include <QString>

class QComboBox;
struct LookupList;
class QMenu;
struct NamedField;

// The waybill entry window (销售开票): the clerk fills in the form, adds it to
// the entry list and saves the list, which stores, prints and clears it.
// Several windows may be open at once, each with its own connection.
class WaybillEntryWindow : public QDialog
{
    Q_OBJECT

public:
    explicit WaybillEntryWindow(QWidget *parent = nullptr);
    ~WaybillEntryWindow() override;

    // A new number from the clock, the issuer, and the per-waybill fields reset.
    void GenerateNumber();
    // Records the form's receiver and sender in TX_Client.
    void AddClients();
    // Stores every row of the entry list, prints it and starts the next waybill.
    void SaveWaybills();
    // Stores the entry list as SaveWaybills does, then prints it on plain paper.
    void SavePlainWaybills();
    // Prints the entry list onto the preprinted form.
    void PrintWaybill();
    // Prints the entry list as a complete waybill on blank paper.
    void PrintPlain();

public Q_SLOTS:
    // Closing with rows not yet saved asks before they are discarded.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void OnAddToList();
    void OnModify();
    void OnDelete();
    void OnDeleteAll();
    void OnManualNumber();
    // Loads the choice lists, numbers the waybill and sets the form up.
    void loadContents();

    void lookUpCustomers(QComboBox *nameBox);
    void fillTelephone(QComboBox *phoneBox, QComboBox *nameBox, bool skipEmptyName);
    void connectControls();
    void buildListMenu();
    void watchFocus();
    void onFocusIn(QObject *watched);
    void onFocusOut(QObject *watched);

    QList<NamedField> requiredFields() const;
    QList<NamedField> amountFields() const;
    bool holdsTypedGoods() const;
    GoodsPayment currentPayment() const;
    void setGoodsPayment(GoodsPayment payment, const QString &amount);
    WaybillRow formRow() const;
    void putRowIntoForm(const WaybillRow &cells);
    void clearGoodsPart();
    void clearFormAfterSave();
    void saveAndPrint(void (WaybillEntryWindow::*print)());
    void refuseTakenNumber(const QString &number);
    void renumberRefusedRows();
    void showStoredNumbers(const QList<WaybillRow> &stored, const QString &automaticNumber);

    DatabaseConnection m_Conn;
    WaybillEntryForm m_Form;
    QMenu *m_ListMenu = nullptr;
    // The generated number, kept while the clerk numbers by hand.
    QString m_SavedNumber;
    // The number GenerateNumber made last; rows with another one were
    // numbered by hand.
    QString m_GeneratedNumber;
    // A number typed by hand that a save refused as taken.
    QString m_RefusedNumber;
};
