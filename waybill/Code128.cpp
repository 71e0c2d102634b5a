/*
 * Encodes text as Code 128 through zint's vector output and turns each bar into a rectangle scaled
 * by the vector's overall width and height. The symbol is held by a unique_ptr whose deleter calls
 * ZBarcode_Delete, so every return frees it.
 */
#include "Code128.h"

#include <zint.h>

#include <memory>

namespace {

constexpr int QuietZone = 10; // modules each side, as the symbology asks
constexpr float BarHeight = 40; // modules; the printout stretches it anyway

struct SymbolDeleter {
    void operator()(zint_symbol *symbol) const { ZBarcode_Delete(symbol); }
};

} // namespace

QList<QRectF> Code128Bars(const QString &text)
{
    if (text.isEmpty())
        return {};
    const std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
    if (!symbol)
        return {};
    symbol->symbology = BARCODE_CODE128;
    symbol->input_mode = UNICODE_MODE;
    symbol->show_hrt = 0;
    symbol->whitespace_width = QuietZone;
    symbol->height = BarHeight;
    const QByteArray data = text.toUtf8();
    // Any encoding or rendering result at or above ZINT_ERROR yields an empty list; warnings below
    // it pass.
    if (ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char *>(data.constData()), int(data.size()))
            >= ZINT_ERROR
        || ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR)
        return {};
    const zint_vector *vector = symbol->vector;
    QList<QRectF> bars;
    // A bar at x 10 and width 2 in a 200-wide vector becomes x 0.05 and width 0.01.
    for (const zint_vector_rect *bar = vector->rectangles; bar; bar = bar->next)
        bars.append(QRectF(bar->x / vector->width, bar->y / vector->height, bar->width / vector->width,
                           bar->height / vector->height));
    return bars;
}
