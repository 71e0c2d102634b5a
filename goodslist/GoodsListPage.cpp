/*
 * Turns list rows into one page's cell texts and draws that page with QPainter in the device's
 * pixels. ReadGoodsListPage takes the page's rows through the paging helpers and cuts every cell
 * to ReportCellBytes. DrawGoodsListPage lays out the title, the date and plate line, the headings,
 * the rows and the table's sides from the layout's edges and bands. The drawing helpers share one
 * PageFrame built per page, so every coordinate comes from the same dpi and edges. The caller's
 * painter state is saved and restored around the page.
 */
#include "GoodsListPage.h"

#include "CellTextFit.h"
#include "Gbk.h"
#include "GoodsListLayout.h"
#include "PreviewPaging.h"
#include "ResultList.h"

#include <QFont>
#include <QPainter>
#include <QPen>

namespace {

// Combined with a horizontal alignment for every text: vertically centred and never wrapped.
constexpr int OneLine = Qt::AlignVCenter | Qt::TextSingleLine;

// Every position of the page, in device pixels.
struct PageFrame {
    int dpiX;
    int dpiY;
    // ColumnEdges(dpiX), ten entries; column c spans edges[c] to edges[c + 1].
    QList<int> edges;

    int x(double mm) const { return MmToPixels(mm, dpiX); }
    int y(double mm) const { return MmToPixels(mm, dpiY); }
    // Each corner is converted and truncated separately, and the second point becomes the
    // rectangle's inclusive bottom right.
    QRect band(double leftMm, double topMm, double rightMm, double bottomMm) const
    {
        return QRect(QPoint(x(leftMm), y(topMm)), QPoint(x(rightMm), y(bottomMm)));
    }
};

// The size is set in pixels from dpiY, so the same points give a larger font on a printer than on
// the screen image. The first installed family of the list is used.
QFont reportFont(int points, bool bold, int dpiY)
{
    QFont font;
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("Noto Serif CJK SC")});
    font.setPixelSize(FontPixels(points, dpiY));
    font.setBold(bold);
    return font;
}

void drawHeadings(QPainter &painter, const PageFrame &frame)
{
    // The heading row runs from 30 mm to 38 mm, where the first data band begins.
    const int top = frame.y(30);
    const int bottom = frame.y(38);
    painter.drawLine(frame.edges.first(), top, frame.edges.last(), top);
    for (int column = 0; column < ReportColumnCount; ++column) {
        const QRect cell(QPoint(frame.edges.at(column), top), QPoint(frame.edges.at(column + 1), bottom));
        painter.drawText(cell, Qt::AlignHCenter | OneLine, ReportColumns().at(column).heading);
        // Only the inner rules are drawn here; the outer sides are drawn by DrawGoodsListPage down
        // to the table's bottom.
        if (column + 1 < ReportColumnCount)
            painter.drawLine(cell.right(), top, cell.right(), bottom);
    }
    painter.drawLine(frame.edges.first(), bottom, frame.edges.last(), bottom);
}

// A data cell's text on one line: smaller when it is too wide, cut at its
// end when even the column's smallest size is too wide. A centred text
// keeps clear of the rules by half the indent on each side; the
// right-aligned number may reach its right rule, as at full size.
void drawCell(QPainter &painter, const QRect &cell, int column, const QString &text, const PageFrame &frame)
{
    const ReportColumn &layout = ReportColumns().at(column);
    // Only centred columns lose width to clearance; the right-aligned number column keeps all of
    // it. At 96 dpi, x(1.5) is 5 pixels.
    const int clearance = layout.alignment.testFlag(Qt::AlignHCenter) ? frame.x(1.5) : 0;
    const FittedCellText fitted = FitCellText(text, painter.font(), FontPixels(layout.minimumPoints, frame.dpiY),
                                              cell.width() - clearance, painter.device());
    // Save and restore keep a shrunken font from carrying over to the next cell.
    painter.save();
    painter.setFont(fitted.font);
    painter.drawText(cell, int(layout.alignment) | OneLine, fitted.text);
    painter.restore();
}

// The rows and the table's sides; returns the bottom of the table.
int drawRows(QPainter &painter, const PageFrame &frame, const QList<QStringList> &rows)
{
    // Each cell starts this far right of its left rule.
    const int indent = frame.x(1.5);
    const QList<RowBand> bands = RowBands(int(rows.size()), frame.dpiY);
    for (qsizetype row = 0; row < rows.size(); ++row) {
        const RowBand band = bands.at(row);
        for (int column = 0; column < ReportColumnCount; ++column) {
            // The cell's right() is the x of the next edge, so the rule below is drawn on the edge
            // itself.
            const QRect cell(QPoint(frame.edges.at(column) + indent, band.top),
                             QPoint(frame.edges.at(column + 1), band.bottom));
            // value() gives an empty text for a row with fewer than nine cells.
            drawCell(painter, cell, column, rows.at(row).value(column), frame);
            if (column + 1 < ReportColumnCount)
                painter.drawLine(cell.right(), band.top, cell.right(), band.bottom);
        }
        painter.drawLine(frame.edges.first(), band.bottom, frame.edges.last(), band.bottom);
    }
    // With no rows, the table ends at the bottom of the heading row, 38 mm.
    return bands.isEmpty() ? frame.y(38) : bands.last().bottom;
}

} // namespace

GoodsListPage ReadGoodsListPage(const ResultList *list, const QString &title, int page, int pageCount)
{
    GoodsListPage result{title, {}, page, pageCount};
    // The page's rows are the RowsOnPage rows from FirstRowOfPage on.
    const int first = FirstRowOfPage(page);
    const ResultTable &listed = list->Result();
    const int rows = RowsOnPage(page, listed.RowCount());
    for (int row = first; row < first + rows; ++row) {
        QStringList cells;
        for (int column = 0; column < ReportColumnCount; ++column)
            cells << LeftGb18030Bytes(listed.Text(row, column), ReportCellBytes);
        result.rows << cells;
    }
    return result;
}

void DrawGoodsListPage(QPainter &painter, const GoodsListPage &page)
{
    // Logical dpi is used so that the same drawing fits both the preview's page image and a
    // printer.
    const int dpiX = painter.device()->logicalDpiX();
    const int dpiY = painter.device()->logicalDpiY();
    const PageFrame frame{dpiX, dpiY, ColumnEdges(dpiX)};
    painter.save();
    // A width of 0 is a cosmetic pen: one device pixel wide at any dpi.
    painter.setPen(QPen(Qt::black, 0));

    painter.setFont(reportFont(26, true, dpiY));
    painter.drawText(frame.band(0, 5, 210, 20), Qt::AlignHCenter | OneLine, page.title);

    painter.setFont(reportFont(ReportBodyPoints, false, dpiY));
    const QRect secondLine = frame.band(5, 20, 205, 30);
    // Both texts share the same band, one aligned left and one right.
    painter.drawText(secondLine, Qt::AlignLeft | OneLine, QStringLiteral("_______年_______月_______日"));
    painter.drawText(secondLine, Qt::AlignRight | OneLine, QStringLiteral("车牌号：______________"));

    drawHeadings(painter, frame);
    const int tableBottom = drawRows(painter, frame, page.rows);
    // The outer sides run from the heading row's top to the last row's bottom.
    painter.drawLine(frame.edges.first(), frame.y(30), frame.edges.first(), tableBottom);
    painter.drawLine(frame.edges.last(), frame.y(30), frame.edges.last(), tableBottom);

    const QRect footer = frame.band(5, 20, 205, 550);
    painter.drawText(footer, Qt::AlignLeft | OneLine,
                     QStringLiteral("制单：") + QString(25, QLatin1Char(' ')) + QStringLiteral("地址："));
    painter.drawText(footer, Qt::AlignRight | OneLine, PageText(page.page, page.pageCount));
    painter.restore();
}
