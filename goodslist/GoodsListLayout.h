#pragma once

#include <QList>
#include <QString>
#include <Qt>

// Where the goods list report puts things on an A4 page, in device pixels of
// a surface with the given dots per inch. Millimetres are converted in
// floating point and truncated where a coordinate is passed on.

inline constexpr int ReportColumnCount = 9;
// A cell prints at most this many bytes of its text.
inline constexpr int ReportCellBytes = 31;

// Device pixels for mm millimetres at dpi, truncated.
int MmToPixels(double mm, int dpi);

// The body font's size in points; a cell text too wide for its cell is
// drawn smaller, down to its column's minimumPoints, before it is cut.
inline constexpr int ReportBodyPoints = 12;

struct ReportColumn {
    QString heading;
    double widthMm;
    Qt::Alignment alignment; // of the data; headings are centred
    int minimumPoints;
};

// The report's nine columns, filled from list columns 0 to 8 in order.
const QList<ReportColumn> &ReportColumns();

// The table's vertical lines from left to right: the left side at 5 mm, then
// each column's right edge, the previous edge plus the column's width in
// truncated pixels; the last column ends at 205 mm.
QList<int> ColumnEdges(int dpiX);

struct RowBand {
    int top;
    int bottom;
};

// The data rows of a page: the first from 38 mm to 46 mm, each next one
// 8 mm lower, its top and bottom moved in whole pixels.
QList<RowBand> RowBands(int rows, int dpiY);

// The pixel size of a font of points at dpiY, rounded as Windows rounds.
int FontPixels(int points, int dpiY);

// The footer's page text.
QString PageText(int page, int pageCount);

// The title: the company name, then 货物清单.
QString ReportTitle(const QString &companyName);
