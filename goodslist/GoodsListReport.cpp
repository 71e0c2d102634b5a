/*
 * Builds the goods list report as a page-drawing callback for the print preview window, which
 * PrintGoodsList opens modally. The callback holds its own copy of the rows. On the screen it
 * draws one page on a white A4 sheet. When the record asks to print, it sends the chosen pages to
 * the printer as one job and tells the owner window when the job fails.
 */
#include "GoodsListReport.h"

#include "Gbk.h"
#include "GoodsListLayout.h"
#include "GoodsListPage.h"
#include "MessageSeam.h"
#include "MessageTitles.h"
#include "PreviewPaging.h"
#include "PrintPreviewWindow.h"
#include "PrintableArea.h"
#include "ResultTable.h"
#include "TovixApp.h"

#include <QPainter>
#include <QPointer>
#include <QPrinter>

#include <memory>

namespace {

// The print job's name is cut to this many GB18030 bytes.
constexpr int DocumentNameBytes = 255;

// What the report draws from, and whom it tells of a failed print job.
struct ReportSource {
    const ResultTable &rows;
    // Null once the owner window is gone.
    QWidget *owner;
};

void drawScreenPage(QPaintDevice *surface, const PreviewRecord &record, const ResultTable &rows, const QString &title)
{
    QPainter painter(surface);
    const int dpiX = surface->logicalDpiX();
    const int dpiY = surface->logicalDpiY();
    // A 2-pixel outline and a white fill mark the sheet; DrawGoodsListPage then draws with its own
    // pen.
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    // The A4 sheet, 210 by 297 mm, at the surface's dpi.
    painter.drawRect(QRect(0, 0, MmToPixels(210, dpiX), MmToPixels(297, dpiY)));
    DrawGoodsListPage(painter, ReadGoodsListPage(rows, title, record.nPage, record.nPageCount));
}

void printFailed(QWidget *owner, const QString &text)
{
    ShowMessage(owner, text, MessageTitle::Error(), MessageIcon::Error);
}

void printAllPages(QPrinter *printer, const PreviewRecord &record, const ReportSource &source, const QString &title)
{
    QPainter painter;
    // printer is null when the surface is not a QPrinter, and that case fails with the connection
    // message.
    if (printer)
        printer->setDocName(LeftGb18030Bytes(title, DocumentNameBytes));
    if (!printer || !BeginAtPrintableCorner(painter, *printer)) {
        printFailed(source.owner, QStringLiteral("连接到打印机失败!"));
        return;
    }
    const bool range = printer->printRange() == QPrinter::PageRange;
    // PrintedPages turns the dialog's choice into a first and a last page; without a page range, 0
    // goes in as the first page.
    const PageSpan pages = PrintedPages(range ? printer->fromPage() : 0, printer->toPage(), record.nPageCount);
    for (int page = pages.first; page <= pages.last; ++page) {
        // Every page after the first needs a new sheet. If that fails, the job is aborted and the
        // painter ended, and no later page is drawn.
        if (page > pages.first && !printer->newPage()) {
            printFailed(source.owner, QStringLiteral("打印失败!"));
            printer->abort();
            painter.end();
            return;
        }
        DrawGoodsListPage(painter, ReadGoodsListPage(source.rows, title, page, record.nPageCount));
    }
    // A job that cannot be finished has not been printed: say so.
    if (!painter.end())
        printFailed(source.owner, QStringLiteral("打印失败!"));
}

void drawReport(QPaintDevice *surface, const PreviewRecord &record, const ReportSource &source)
{
    // The company name is read at every draw.
    const QString title = ReportTitle(TheApp().m_CorpName);
    // The cast gives null when the surface is not a printer.
    if (record.bPrint)
        printAllPages(dynamic_cast<QPrinter *>(surface), record, source, title);
    else
        drawScreenPage(surface, record, source.rows, title);
}

} // namespace

DrawPage GoodsListReport(QWidget *owner, const ResultTable &rows)
{
    // One copy for every copy of the drawing the preview keeps.
    const auto held = std::make_shared<const ResultTable>(rows);
    // QPointer turns into null when the owner is destroyed, so a callback that outlives the window
    // passes null, not a dangling pointer.
    const QPointer<QWidget> messagesOwner(owner);
    return [held, messagesOwner](QPaintDevice *surface, PreviewRecord record) {
        drawReport(surface, record, {*held, messagesOwner.data()});
    };
}

void PrintGoodsList(QWidget *owner, const ResultTable &rows)
{
    PreviewRecord record;
    record.nRowCount = rows.RowCount();
    // The preview starts on page 1, drawing to the screen, with the list's row count.
    record.nPageCount = 0;
    record.nPage = 1;
    record.bPrint = 0;
    PrintPreviewWindow preview(owner);
    preview.SetReport(GoodsListReport(owner, rows), record);
    // Runs the preview modally; it returns when the preview closes.
    preview.exec();
}
