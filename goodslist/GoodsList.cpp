/*
 * Runs the goods list dialog. The query button checks the dates and then lists the waybills found
 * together with their totals; export and print take their rows from the list as shown. The
 * destination and period of the last query are kept in m_Listed and label the export, so editing
 * the fields without querying again changes neither the workbook's heading nor its name.
 */
#include "GoodsList.h"

#include "DateRangeCheck.h"
#include "GoodsListExport.h"
#include "GoodsListReport.h"
#include "GoodsListQuery.h"
#include "GoodsListTotals.h"
#include "ListCtrlCn.h"
#include "ListedResult.h"
#include "LookupBox.h"
#include "LookupLists.h"
#include "TabbedLabel.h"
#include "TovixApp.h"
#include "WindowSetup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

CGoodsList::CGoodsList(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(true))
{
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("货物清单"), parent);
    connect(m_Form.queryButton, &QPushButton::clicked, this, &CGoodsList::OnQuery);
    connect(m_Form.exportButton, &QPushButton::clicked, this, &CGoodsList::OnExport);
    connect(m_Form.printButton, &QPushButton::clicked, this,
            [this] { PrintGoodsList(this, ListedResult(m_Form.list, GoodsListForm::ListedColumns())); });
    OnInitDialog();
}

CGoodsList::~CGoodsList() = default;

void CGoodsList::OnInitDialog()
{
    FillLookupBox(m_Form.destination, LookupListLoader(m_Conn, Destinations));
}

void CGoodsList::OnQuery()
{
    if (!CheckDateRange(this, m_Form.firstDay, m_Form.lastDay))
        return;
    m_Form.list->DeleteAllItems();
    // Kept before the query runs, so after a failed query the export names that query's criteria
    // with an empty list.
    m_Listed = {m_Form.destination->currentText(), m_Form.firstDay->date(), m_Form.lastDay->date()};
    QList<QStringList> rows;
    // A failed query shows no totals: an empty list with sums would read as
    // "no waybills".
    if (!QueryGoodsList(m_Conn, m_Listed.destination, m_Listed.firstDay, m_Listed.lastDay, &rows)) {
        m_Form.totals->clear();
        return;
    }
    showRows(rows);
    // The totals are summed from the query's rows, not read back from the list.
    m_Form.totals->setText(TotalsLine(SumGoodsList(rows)));
}

void CGoodsList::showRows(const QList<QStringList> &rows)
{
    // Each row goes in at the top: the list shows the reverse of the query's order.
    for (const QStringList &row : rows) {
        // An empty row still makes an item, with empty text.
        m_Form.list->InsertItem(0, row.value(0));
        for (int column = 1; column < row.size(); ++column)
            m_Form.list->SetItemText(0, column, row.at(column));
    }
}

void CGoodsList::OnExport()
{
    ExportListToTemplate(this, ListedResult(m_Form.list, GoodsListForm::ListedColumns()),
                         GoodsListExport(m_Listed.destination, m_Listed.firstDay, m_Listed.lastDay,
                                         TheApp().m_CurrentUser));
}
