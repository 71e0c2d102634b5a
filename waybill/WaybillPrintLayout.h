#pragma once

#include "WaybillCells.h"

#include <QList>
#include <QPoint>
#include <QString>

// One value on the preprinted waybill form: the top-left corner of its text
// in form units (see FormTransform.h), and the text.
struct PrintedText {
    QPoint position;
    QString text;
};

inline constexpr int WaybillFontHeight = 30;
inline const QString DeductedPayMethod = QStringLiteral("代扣");

// The freight taken out of the collected money: all of it for 代扣, else none.
QString DeductedFreight(const WaybillRow &row);

// Everything printed for the pending rows (newest first, as the entry list
// holds them): head and foot from the row added first, one goods line per
// row from the top of the list down.
QList<PrintedText> WaybillPrintLayout(const QList<WaybillRow> &rows);

// The name of every field of the form at its position, the goods line as
// the first: what the calibration page marks.
QList<PrintedText> FormFieldCaptions();
