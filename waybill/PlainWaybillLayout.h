#pragma once

#include "WaybillCells.h"

#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

// A text of the plain-paper waybill: it is drawn inside box, wrapped and made
// smaller as far as it needs to fit, never beyond the box.
struct PlainText {
    QRectF box; // millimetres from the paper's corner
    QString text;
    double points;
    Qt::Alignment alignment;
    bool bold = false;
};

// Everything on the plain-paper waybill, in millimetres from the corner of
// the paper (A5 landscape, 210 x 148 mm, 10 mm left free all round): ruled
// boxes, lines, texts and where the barcode goes.
struct PlainWaybillPage {
    QList<QRectF> boxes;
    QList<QLineF> lines;
    QList<PlainText> captions;
    QList<PlainText> values;
    QRectF barcodeBox;
    QString barcodeText;
};

// The waybill of the pending rows (newest first, as the entry list holds
// them, or one stored record) for blank paper: company and title, the number
// as text and barcode, head and foot from the row added first with a caption
// and a box for every field, one goods line per row, the collected amount in
// capitals too, and lines for the sender's and receiver's signatures.
PlainWaybillPage PlainWaybillLayout(const QList<WaybillRow> &rows, const QString &corpName);
