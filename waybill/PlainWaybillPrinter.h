#pragma once

#include "PlainWaybillLayout.h"

class QPainter;
class QWidget;

// Prints a complete waybill on blank A5 landscape paper (保存/普通打印 and the
// maintenance window's 普通打印): the rows as the entry list holds them, or
// one stored record, with the company name of the application object. One
// page on the printer picked in the print dialog; cancelling prints nothing.
void PrintPlainWaybill(const QList<WaybillRow> &rows, QWidget *parent);

// Draws the page onto the painter's device, whose origin is the paper's corner.
void DrawPlainWaybill(QPainter &painter, const PlainWaybillPage &page);
