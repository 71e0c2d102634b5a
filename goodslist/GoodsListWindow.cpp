/*
 * The window builds its form, connects its buttons and fills the destination box from its own
 * connection. A query checks the dates and records its scope in m_Listed. It then runs, shows the
 * totals and puts the rows into the list in reverse order. Export and print both read the rows the
 * list holds at the time, and the export names them by m_Listed, not by the current fields.
 */
#include "GoodsListWindow.h"

#include "DateRangeCheck.h"
#include "GoodsListExport.h"
#include "GoodsListQuery.h"
#include "GoodsListReport.h"
#include "GoodsListTotals.h"
#include "LookupBox.h"
#include "LookupLists.h"
#include "ResultList.h"
#include "TabbedLabel.h"
#include "TovixApp.h"
#include "WindowSetup.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

#include <numeric>

GoodsListWindow::GoodsListWindow(QWidget *parent)
    : QDialog(parent, DialogWindowFlags(true))
{
    m_Form.Build(this);
    SetUpDialog(this, QStringLiteral("货物清单"), parent);
    connect(m_Form.queryButton, &QPushButton::clicked, this, &GoodsListWindow::OnQuery);
    connect(m_Form.exportButton, &QPushButton::clicked, this, &GoodsListWindow::OnExport);
    connect(m_Form.printButton, &QPushButton::clicked, this,
            [this] { PrintGoodsList(this, m_Form.list->Result()); });
    loadContents();
}

GoodsListWindow::~GoodsListWindow() = default;

void GoodsListWindow::loadContents()
{
    // Called only from the constructor, so the destinations are loaded once per window.
    FillLookupBox(m_Form.destination, LookupListLoader(m_Conn, Destinations));
}

void GoodsListWindow::OnQuery()
{
    // An invalid range leaves the list, the totals and m_Listed as they were.
    if (!CheckDateRange(this, m_Form.firstDay, m_Form.lastDay))
        return;
    // Cleared first, so a failed query leaves the list empty.
    m_Form.list->RemoveAllRows();
    // The scope is recorded before the query runs, so after a failed query it already names the
    // new scope.
    m_Listed = {m_Form.destination->currentText(), m_Form.firstDay->date(), m_Form.lastDay->date()};
    ResultTable rows;
    // A failed query shows no totals: an empty list with sums would read as
    // "no waybills".
    if (!QueryGoodsList(m_Conn, m_Listed.destination, m_Listed.firstDay, m_Listed.lastDay, &rows)) {
        m_Form.totals->clear();
        return;
    }
    // Summed before reordering; the sums do not depend on row order.
    m_Form.totals->setText(TotalsLine(SumGoodsList(rows)));
    // The list shows the reverse of the query's order.
    std::vector<int> reversed(size_t(rows.RowCount()));
    // Filling from the back puts n-1 first and 0 last; for example, 3 rows give {2, 1, 0}.
    std::iota(reversed.rbegin(), reversed.rend(), 0);
    rows.Reorder(reversed);
    m_Form.list->SetResult(std::move(rows));
}

void GoodsListWindow::OnExport()
{
    // The export is named by the queried scope and the current user.
    ExportListToTemplate(this, m_Form.list->Result(),
                         GoodsListExport(m_Listed.destination, m_Listed.firstDay, m_Listed.lastDay,
                                         TheApp().m_CurrentUser));
}
