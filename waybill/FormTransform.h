#pragma once

#include "PrintSettings.h"

#include <QTransform>

class QPaintDevice;

// The preprinted form's positions are form units: pixels of the form printer
// they were measured on, settings.FormDpi to the inch. FormTransform maps
// them onto device at its own resolution, moved by the settings' offsets
// from the corner of the printable area, so that the form's values land in
// the same place on any printer.
QTransform FormTransform(const PrintSettings &settings, const QPaintDevice *device);

// Millimetres from the same origin onto device: rulers and plain-paper marks
// that must measure true whatever the form's resolution.
QTransform FormMillimetreTransform(const PrintSettings &settings, const QPaintDevice *device);

inline constexpr double MillimetresPerInch = 25.4;
