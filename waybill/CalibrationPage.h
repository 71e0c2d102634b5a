#pragma once

#include "PrintSettings.h"
#include "WaybillPrintLayout.h"

#include <QLineF>
#include <QList>
#include <QPointF>
#include <QString>

class QWidget;

// A text of the calibration page's rulers: its top-left corner in
// millimetres from the form's origin.
struct RulerLabel {
    QPointF position;
    QString text;
};

// The page that shows a clerk where the form's values land: the name of
// every field with a small cross at its position (form units), and a 100 mm
// ruler along each axis (millimetres from the form's origin), clear of the
// fields.
struct CalibrationLayout {
    QList<PrintedText> captions;
    QList<QLineF> rulerLines;
    QList<RulerLabel> rulerLabels;
};

inline const QString CalibrationDocumentName = QStringLiteral("套打校准页");
inline constexpr int RulerLength = 100; // millimetres

CalibrationLayout CalibrationPageLayout(int formDpi);

// Prints the page on the printer the clerk picks, through the form transform
// of settings. Cancelling prints nothing.
void PrintCalibrationPage(const PrintSettings &settings, QWidget *parent);
