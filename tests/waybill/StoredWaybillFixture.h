#pragma once

#include "ControlOf.h"
#include "OrderRecord.h"
#include "ResultList.h"
#include "TempDepot.h"
#include "WaybillMaintenanceForm.h"
#include "WaybillMaintenanceWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>

// Waybills stored straight into the depot's TX_Order, and the maintenance
// window's result list driven with the mouse.

// A waybill for destination whose other fields tell it by its number.
inline OrderRecord StoredWaybill(const QString &number, const QString &destination,
                                 const QString &issueDate = QStringLiteral("2026-03-01"))
{
    return {issueDate,         number,
            QStringLiteral("李开票"), destination,
            QStringLiteral("收") + number, QStringLiteral("1380000") + number,
            QStringLiteral("人民路") + number, QStringLiteral("电子产品"),
            QStringLiteral("2"),   QStringLiteral("5公斤"),
            QStringLiteral("代扣"), QStringLiteral("30.00"),
            QStringLiteral("500.00"), QStringLiteral("250.00"),
            QStringLiteral("0.00"),   QStringLiteral("发") + number,
            QStringLiteral("1390000") + number, QStringLiteral("备注") + number};
}

inline bool StoreWaybill(TempDepot &depot, const OrderRecord &waybill, const QString &savedAt)
{
    return depot.execute({OrderInsertSql(waybill, savedAt)});
}

inline int StoredIdOf(const QString &number)
{
    const QList<QStringList> rows =
        DepotRows(QStringLiteral("SELECT ID FROM TX_Order WHERE BH='%1'").arg(number), {QStringLiteral("ID")});
    return rows.isEmpty() ? 0 : rows.first().first().toInt();
}

inline class ResultList *ResultListOf(QWidget *dialog)
{
    return ControlOf<class ResultList>(dialog, WaybillMaintenanceForm::ResultList);
}

// The list row of the waybill with that number (cell 2), or -1.
inline int ResultRowOf(QWidget *dialog, const QString &number)
{
    class ResultList *list = ResultListOf(dialog);
    for (int row = 0; row < list->RowCount(); ++row) {
        if (list->Result().Text(row, 2) == number)
            return row;
    }
    return -1;
}

inline void ClickResultRow(QWidget *dialog, int row)
{
    class ResultList *list = ResultListOf(dialog);
    const QRect cell = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

// Lists the waybills of destination saved on the days first to last.
inline void QueryWaybills(QWidget *dialog, const QString &destination, QDate first, QDate last)
{
    using enum WaybillMaintenanceForm::Id;
    ControlOf<QDateEdit>(dialog, FirstDate)->setDate(first);
    ControlOf<QDateEdit>(dialog, LastDate)->setDate(last);
    ControlOf<QComboBox>(dialog, DestinationFilter)->setEditText(destination);
    QTest::mouseClick(ControlOf<QPushButton>(dialog, QueryButton), Qt::LeftButton);
}
