#include "GoodsListReport.h"

#include "Gbk.h"
#include "GoodsListLayout.h"
#include "GoodsListPage.h"
#include "MessageSeam.h"
#include "MessageTitles.h"
#include "PreParent.h"
#include "PreviewPaging.h"
#include "PrintableArea.h"
#include "ResultList.h"
#include "TovixApp.h"

#include <QPainter>
#include <QPrinter>

namespace {

constexpr int DocumentNameBytes = 255;

void drawScreenPage(QPaintDevice *surface, const PreviewRecord &record, const QString &title)
{
    QPainter painter(surface);
    const int dpiX = surface->logicalDpiX();
    const int dpiY = surface->logicalDpiY();
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(0, 0, MmToPixels(210, dpiX), MmToPixels(297, dpiY)));
    DrawGoodsListPage(painter, ReadGoodsListPage(record.hWndList, title, record.nPage, record.nPageCount));
}

void printFailed(const PreviewRecord &record, const QString &text)
{
    ShowMessage(record.hWndOwner, text, MessageTitle::Error(), MessageIcon::Error);
}

void printAllPages(QPrinter *printer, const PreviewRecord &record, const QString &title)
{
    QPainter painter;
    if (printer)
        printer->setDocName(LeftGb18030Bytes(title, DocumentNameBytes));
    if (!printer || !BeginAtPrintableCorner(painter, *printer)) {
        printFailed(record, QStringLiteral("连接到打印机失败!"));
        return;
    }
    const bool range = printer->printRange() == QPrinter::PageRange;
    const PageSpan pages = PrintedPages(range ? printer->fromPage() : 0, printer->toPage(), record.nPageCount);
    for (int page = pages.first; page <= pages.last; ++page) {
        if (page > pages.first && !printer->newPage()) {
            printFailed(record, QStringLiteral("打印失败!"));
            printer->abort();
            painter.end();
            return;
        }
        DrawGoodsListPage(painter, ReadGoodsListPage(record.hWndList, title, page, record.nPageCount));
    }
    // A job that cannot be finished has not been printed: say so.
    if (!painter.end())
        printFailed(record, QStringLiteral("打印失败!"));
}

} // namespace

void DrawGoodsListReport(QPaintDevice *surface, PreviewRecord record)
{
    const QString title = ReportTitle(TheApp().m_CorpName);
    if (record.bPrint)
        printAllPages(dynamic_cast<QPrinter *>(surface), record, title);
    else
        drawScreenPage(surface, record, title);
}

void PrintGoodsList(QWidget *owner, const ResultList *list)
{
    PreviewRecord record;
    record.nRowCount = list->RowCount();
    record.nPageCount = 0;
    record.nPage = 1;
    record.bPrint = 0;
    record.hWndOwner = owner;
    record.hWndList = list;
    CPreParent preview(owner);
    preview.SetReport(DrawGoodsListReport, record);
    preview.exec();
}
