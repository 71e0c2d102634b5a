/*
 * Both transforms share offsetAndScale. It first moves by the offsets, converted to device pixels,
 * and then scales user units to the device's inch. The two transforms differ only in how many user
 * units make an inch.
 */
#include "FormTransform.h"

#include <QPaintDevice>

namespace {

// The offsets, then unitsPerInch user units to the device's inch.
QTransform offsetAndScale(const PrintSettings &settings, const QPaintDevice *device, double unitsPerInch)
{
    const double dpiX = device->logicalDpiX();
    const double dpiY = device->logicalDpiY();
    QTransform transform;
    // Offsets are tenths of a millimetre. OffsetX 50 is 5 mm, which at 600 dpi is 5 / 25.4 * 600 ≈
    // 118 device pixels. The translate comes before the scale, so the offset is not scaled.
    transform.translate(settings.OffsetX / 10.0 / MillimetresPerInch * dpiX,
                        settings.OffsetY / 10.0 / MillimetresPerInch * dpiY);
    // With FormDpi 300 on a 600 dpi printer, one form unit becomes 2 device pixels.
    transform.scale(dpiX / unitsPerInch, dpiY / unitsPerInch);
    return transform;
}

} // namespace

QTransform FormTransform(const PrintSettings &settings, const QPaintDevice *device)
{
    return offsetAndScale(settings, device, settings.FormDpi);
}

QTransform FormMillimetreTransform(const PrintSettings &settings, const QPaintDevice *device)
{
    return offsetAndScale(settings, device, MillimetresPerInch);
}
