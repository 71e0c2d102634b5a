#pragma once

#include "SqlStatement.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>

class ResultList;
class QWidget;

// The day the pickup tests' waybills are saved on, unless they say otherwise.
inline const QDate SaveDay(2024, 3, 5);

// The statement that stores a waybill numbered number, going to 北京, saved
// on SaveDay at 10:00:00 and not picked up yet; fields overrides any field
// by its OrderField.
SqlStatement WaybillInsert(const QString &number, const QHash<int, QString> &fields = {});

// The window's result list.
ResultList *ResultListOf(QWidget *window);

// Sets both date pickers and the filters, then presses "查询(&S)".
void QueryPickups(QWidget *window, const QString &state, const QDate &first = SaveDay, const QDate &last = SaveDay);

// The numbers of the listed waybills, in list order.
QStringList ListedNumbers(QWidget *window);
// The cells of one listed row.
QStringList ListedRow(QWidget *window, int row);

// Clicks the listed row of that number with the mouse.
void ClickListedWaybill(QWidget *window, const QString &number);

void PressButton(QWidget *window, int id);

// "locked" when the nine fields of the edit group and "确认修改(&M)" are all
// disabled, "unlocked" when all are enabled, else "mixed".
QString EditGroupState(QWidget *window);
// Their texts, in the order freight, freight received, payment method,
// collected, collected received, advanced, advanced received, pickup state,
// remarks.
QStringList EditGroupTexts(QWidget *window);
