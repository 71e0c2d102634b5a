#pragma once

#include "Clients.h"
#include "CustomersForm.h"
#include "DatabaseConnection.h"

#include <QDialog>

// The customer window (客户资料): finds customers by part of their name or
// telephone, and adds, changes and deletes customer records.
class CustomersDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CustomersDialog(QWidget *parent = nullptr);

    // The ID of the customer whose row was clicked last; 0 when none was, or
    // when the fields have been emptied since.
    int SelectedId() const { return m_SelectedId; }

private:
    // Lists the customers matching the search text in the chosen mode; with
    // no mode chosen yet the list stays empty.
    void OnSearch();
    void OnRowClicked(int row);
    void OnAdd();
    void OnChange();
    void OnDelete();

    void connectControls();
    ClientEntry formEntry() const;
    // Tells the user when the name or the telephone is missing.
    bool checkFields(const ClientEntry &client);
    // Asks whether to delete the customer whose row was clicked, by the
    // name and telephone the row showed.
    bool confirmDelete();
    void forgetSelectionWhenEmpty();
    void clearFields();

    // The ID of the customer whose row was clicked last; 0 when none was, or
    // when the fields have been emptied since.
    int m_SelectedId = 0;
    ClientEntry m_SelectedClient;
    CustomersForm m_Form;
    DatabaseConnection m_Conn;
};
