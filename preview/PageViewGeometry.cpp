/*
 * Converts the screen's dots per inch into the A4 sheet's size, its offset and the scroll range,
 * and turns mouse-wheel deltas into whole scroll lines. PageSizeForDpi divides integers while
 * PageImageSize truncates a floating product once, so the two may differ by a pixel.
 */
#include "PageViewGeometry.h"

#include <algorithm>

namespace {

constexpr int A4WidthMm = 210;
constexpr int A4HeightMm = 297;
constexpr int WheelDelta = 120;

int pixelsForMm(int dpi, int mm)
{
    // At 96 dpi this gives 793 × 1122 pixels for the sheet.
    return int(dpi * 10.0 / 254.0 * mm);
}

} // namespace

QSize PageSizeForDpi(int dpiX, int dpiY)
{
    return {dpiX * A4WidthMm * 10 / 254, dpiY * A4HeightMm * 10 / 254};
}

QSize PageImageSize(int dpiX, int dpiY)
{
    return {pixelsForMm(dpiX, A4WidthMm), pixelsForMm(dpiY, A4HeightMm)};
}

QPoint PageImageOrigin(int dpiX, int dpiY)
{
    return {dpiX / 2, dpiY / 2};
}

QSize ScrollExtent(int dpiX, int dpiY)
{
    // At 96 dpi the extent is 793 + 96 by 1122 + 96, that is 889 × 1218.
    return PageSizeForDpi(dpiX, dpiY) + QSize(dpiX, dpiY);
}

int ScrollMaximum(int range, int pageStep)
{
    return std::max(range - pageStep, 0);
}

int WheelStep(unsigned linesPerNotch)
{
    if (linesPerNotch == 0 || linesPerNotch > unsigned(WheelDelta))
        return 0;
    return int(WheelDelta / linesPerNotch);
}

// With step 40, a delta of 130 gives 3 lines and leaves 10; a later delta of −50 brings the total
// to −40, which gives −1 line and leaves 0.
int WheelLines(int step, int delta, int *accumulated)
{
    if (step <= 0)
        return 0;
    *accumulated += delta;
    int lines = 0;
    for (; *accumulated >= step; *accumulated -= step)
        ++lines;
    for (; *accumulated <= -step; *accumulated += step)
        --lines;
    return lines;
}
