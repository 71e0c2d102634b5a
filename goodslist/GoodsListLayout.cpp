/*
 * Converts the goods list report's millimetre layout into device pixels for a given dpi: the
 * column edges across the page, the row bands down it and font pixel sizes, plus the footer and
 * title texts. ColumnEdges and RowBands build each value from the previous one that was already
 * truncated, adding a fractional step before truncating again.
 */
#include "GoodsListLayout.h"

#include <cmath>

namespace {

constexpr double TableLeftMm = 5;
constexpr double TableRightMm = 205;
constexpr double FirstRowTopMm = 38;
constexpr double RowHeightMm = 8;

// Pixels per millimetre, dpi / 25.4; for example, 96 dpi gives about 3.78 and 300 dpi about 11.81.
double pixelsPerMm(int dpi)
{
    return dpi * 10.0 / 254.0;
}

} // namespace

int MmToPixels(double mm, int dpi)
{
    // Truncates toward zero; for example, 5 mm at 96 dpi is 18.9 pixels, so 18.
    return int(mm * pixelsPerMm(dpi));
}

const QList<ReportColumn> &ReportColumns()
{
    // The number column goes smaller than the others, so that an 18-digit
    // waybill number prints whole in its 21 mm.
    static const QList<ReportColumn> columns{
        {QStringLiteral("单位/姓名"), 25, Qt::AlignHCenter, 6}, {QStringLiteral("规格/名称"), 25, Qt::AlignHCenter, 6},
        {QStringLiteral("编号"), 21, Qt::AlignRight, 4},        {QStringLiteral("件数"), 15, Qt::AlignHCenter, 6},
        {QStringLiteral("运费"), 20, Qt::AlignHCenter, 6},      {QStringLiteral("付费方式"), 20, Qt::AlignHCenter, 6},
        {QStringLiteral("代收"), 20, Qt::AlignHCenter, 6},      {QStringLiteral("垫付"), 20, Qt::AlignHCenter, 6},
        {QStringLiteral("备注"), 34, Qt::AlignHCenter, 6},
    };
    return columns;
}

QList<int> ColumnEdges(int dpiX)
{
    // The first two edges come straight from millimetres. Columns 1 to 7 are then added as
    // fractional widths onto the previous truncated edge, and the last column's right edge is
    // fixed at 205 mm. That gives ReportColumnCount + 1 = 10 edges, and the widths add up to 200
    // mm, so 5 + 200 meets 205.
    QList<int> edges{MmToPixels(TableLeftMm, dpiX), MmToPixels(TableLeftMm + ReportColumns().first().widthMm, dpiX)};
    for (int column = 1; column + 1 < ReportColumnCount; ++column)
        edges << int(edges.last() + ReportColumns().at(column).widthMm * pixelsPerMm(dpiX));
    edges << MmToPixels(TableRightMm, dpiX);
    return edges;
}

QList<RowBand> RowBands(int rows, int dpiY)
{
    // The step stays fractional and each band adds it to the previous truncated band. At 96 dpi
    // the step is 30.24, the first band is 143 to 173 and the next is 173 to 203. With rows of 0
    // or less, the list is empty.
    const double step = RowHeightMm * pixelsPerMm(dpiY);
    RowBand band{MmToPixels(FirstRowTopMm, dpiY), MmToPixels(FirstRowTopMm + RowHeightMm, dpiY)};
    QList<RowBand> bands;
    for (int row = 0; row < rows; ++row) {
        bands << band;
        band = {int(band.top + step), int(band.bottom + step)};
    }
    return bands;
}

// For example, 12 pt at 96 dpi is 16 pixels and 26 pt is 34.67, so 35.
int FontPixels(int points, int dpiY)
{
    // MulDiv rounds half away from zero.
    return int(std::lround(double(points) * dpiY / 72.0));
}

QString PageText(int page, int pageCount)
{
    return QStringLiteral("第 %1 页/共 %2 页").arg(page).arg(pageCount);
}

QString ReportTitle(const QString &companyName)
{
    return companyName + QStringLiteral("货物清单");
}
