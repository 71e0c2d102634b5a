#pragma once

#include "DatabaseConnection.h"
#include "LookupListForm.h"
#include "LookupListKind.h"

#include <QDialog>

// A window that keeps one reference list: the value box shows the list, the
// add button stores the text of the box as a new value (never a blank one),
// the delete button removes the value the box shows once the user has said
// yes. After each change the list is read again. DestinationsDialog, GoodsNamesDialog, PaymentMethodsDialog and
// PickupStatesDialog are this window on their lists.
class LookupListDialog : public QDialog
{
    Q_OBJECT

public:
    LookupListDialog(const LookupListKind &kind, QWidget *parent);

private:
    // Fills the box in the reverse of the order the database gives the
    // values, with the top entry selected.
    void loadContents();
    void OnAdd();
    void OnDelete();

    LookupListKind m_Kind;
    LookupListForm m_Form;
    DatabaseConnection m_Conn;
};
