#pragma once

#include <QColor>

// The colours one list row is drawn in.
struct RowColors {
    QRgb background = qRgb(255, 255, 255);
    QRgb text = qRgb(0, 0, 0);

    friend bool operator==(const RowColors &, const RowColors &) = default;
};
