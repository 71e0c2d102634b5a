#pragma once

class DialogBuilder;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class ReportList;

// The controls of the customer window: the search on top,
// the fields of one customer with the add, change and delete buttons, and
// the list of customers found.
struct CustomersForm {
    enum Id : int {
        NameRadio = 1118,
        PhoneRadio = 1119,
        SearchLabel = 1123,
        SearchEdit = 1124,
        SearchButton = 1074,
        NameEdit = 1029,
        PhoneEdit = 1067,
        AddressEdit = 1081,
        AddButton = 1027,
        ChangeButton = 1087,
        DeleteButton = 1076,
        ClientList = 1061,
    };

    // 客户查询
    QRadioButton *nameRadio = nullptr;
    QRadioButton *phoneRadio = nullptr;
    QLabel *searchLabel = nullptr;
    QLineEdit *searchText = nullptr;
    QPushButton *searchButton = nullptr;
    // 资料维护
    QLineEdit *name = nullptr;
    QLineEdit *phone = nullptr;
    QLineEdit *address = nullptr;
    QPushButton *addButton = nullptr;
    QPushButton *changeButton = nullptr;
    QPushButton *deleteButton = nullptr;
    ReportList *list = nullptr;

    // Builds the controls on dialog and sets their tab order.
    void Build(QDialog *dialog);

private:
    void buildSearch(DialogBuilder &b);
    void buildFields(DialogBuilder &b);
    void buildList(DialogBuilder &b);
};
