#pragma once

#include <QPoint>
#include <QSize>

// Where the page view puts the A4 sheet and how far it scrolls, from the
// screen's logical resolution (dots per inch).

inline constexpr int ScrollLinePixels = 15;

// The sheet in whole screen pixels, integer arithmetic: the scroll extent.
QSize PageSizeForDpi(int dpiX, int dpiY);

// The page image drawn on every paint: millimetres in floating point,
// truncated once.
QSize PageImageSize(int dpiX, int dpiY);

// The image's top-left corner: half an inch into the scrolled area.
QPoint PageImageOrigin(int dpiX, int dpiY);

// The full scroll extents: the sheet plus an inch (half on either side).
QSize ScrollExtent(int dpiX, int dpiY);

// The highest position of a bar whose extent is range and whose page is the
// visible part: range − page, never below 0.
int ScrollMaximum(int range, int pageStep);

// Wheel-delta units for one line: 120 ÷ lines per notch; 0 (no wheel
// scrolling) when the setting is 0 or more than 120.
int WheelStep(unsigned linesPerNotch);

// Adds delta to the accumulated wheel delta and takes whole steps out of it:
// lines to scroll, positive up. The remainder stays in accumulated.
int WheelLines(int step, int delta, int *accumulated);
