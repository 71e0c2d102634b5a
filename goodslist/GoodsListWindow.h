#pragma once

#include "DatabaseConnection.h"
#include "GoodsListForm.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QStringList>

// The goods list window (货物清单): the waybills sent to one destination in a
// period, with the sums of freight, collected and advanced payments, and the
// export of the listed rows to a workbook. Several may be open at once, each
// with its own connection; none writes to the database.
class GoodsListWindow : public QDialog
{
    Q_OBJECT

public:
    explicit GoodsListWindow(QWidget *parent = nullptr);
    ~GoodsListWindow() override;

private:
    // Fills the destination box.
    void loadContents();
    // Lists the waybills of the destination and period, and their totals.
    void OnQuery();
    // Hands the listed rows to the spreadsheet program.
    void OnExport();

    DatabaseConnection m_Conn;
    GoodsListForm m_Form;
    // What the listed rows were queried for: the export names them so, even
    // after the fields were changed without a new query.
    struct ListedScope {
        QString destination;
        QDate firstDay;
        QDate lastDay;
    };
    ListedScope m_Listed;
};
