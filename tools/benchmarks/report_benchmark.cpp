// Measures the goods list report: one page drawn into the preview's page
// image at 96 dpi, a 100-page report (3,000 rows) printed to a PDF file at
// 600 dpi, and the memory of the open preview on that report:
// report-benchmark [PDF_FILE]

#include "GoodsListReport.h"
#include "PageView.h"
#include "PreviewPaging.h"
#include "PrintPreviewForm.h"
#include "PrintDialogSeam.h"
#include "PrintPreviewWindow.h"
#include "ResidentMemory.h"
#include "ResultTable.h"
#include "TovixApp.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

namespace {

// A fixed row count, so every run measures the same report; main prints the page count that
// PageCount gives for it.
constexpr int Rows = 3000;
// The timed drawings the median is taken over; with 50, the median is the sorted time at index 25.
constexpr int PageDrawings = 50;

// Rows as long as a busy depot's: names, goods, numbers, amounts, remarks.
ResultTable filled()
{
    // Nine columns, one for each of the nine texts appended to each row. Names repeat every 97
    // rows, and counts run from 1 to 40.
    ResultTable rows(ColumnTable(9));
    for (int row = 0; row < Rows; ++row)
        rows.Append(row + 1, {QStringLiteral("上海顺丰电器商行%1").arg(row % 97), QStringLiteral("家用电器配件"),
                              QStringLiteral("20240315%1").arg(100000 + row), QString::number(row % 40 + 1),
                              QStringLiteral("%1.50").arg(row % 900), QStringLiteral("提付"), QStringLiteral("1200.00"),
                              QStringLiteral("0.00"), QStringLiteral("易碎，轻放，到货后电话通知收货人")});
    return rows;
}

PreviewRecord reportOf(const ResultTable &rows)
{
    // Only the row and page counts are set; every other field keeps its default.
    PreviewRecord record;
    record.nRowCount = rows.RowCount();
    record.nPageCount = PageCount(record.nRowCount);
    return record;
}

void report(QTextStream &out, const char *what, double value, const char *unit)
{
    // Padding to 48 characters lines the values up. The flush shows each line before the next,
    // slower step starts.
    out << QString::fromUtf8(what).leftJustified(48) << QString::number(value, 'f', 1) << ' ' << unit << '\n';
    out.flush();
}

double drawOnePageMs(const ResultTable &rows)
{
    PageView view;
    view.SetReport(GoodsListReport(nullptr, rows), reportOf(rows));
    view.SetPage(100, 50);
    view.RenderPage(); // fonts loaded once
    // The warm-up drawing above is left out of these times.
    QList<double> times;
    for (int i = 0; i < PageDrawings; ++i) {
        QElapsedTimer timer;
        timer.start();
        view.RenderPage();
        times << timer.nsecsElapsed() / 1e6;
    }
    std::sort(times.begin(), times.end());
    // The upper middle of the sorted times, so a few slow drawings do not move the result.
    return times.at(times.size() / 2);
}

double printSeconds(const ResultTable &rows, const QString &pdf)
{
    // Replaces the print dialog with a handler that sets the printer to write an A4 PDF at 600 dpi
    // to the given file.
    SetDefaultPrinterHandler([pdf](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(600);
        return true;
    });
    PageView view;
    view.SetReport(GoodsListReport(nullptr, rows), reportOf(rows));
    QElapsedTimer timer;
    // Only PrintReport is timed; building the view and the report is not.
    timer.start();
    view.PrintReport();
    return timer.nsecsElapsed() / 1e9;
}

// The preview shown maximised on the report, paged through to the end.
double openPreviewMegabytes(const ResultTable &rows)
{
    const qint64 before = ResidentKilobytes();
    // Starts equal to before, so the result is 0 MB if the paging never runs.
    qint64 open = before;
    PrintPreviewWindow preview;
    preview.SetReport(GoodsListReport(nullptr, rows), reportOf(rows));
    // The next-page action is found by its object name, the number of NextPage.
    QAction *nextPage = preview.findChild<QAction *>(QString::number(PrintPreviewForm::NextPage));
    // Queued with zero delay, so it runs inside exec's event loop once the window is up. It pages
    // five times, repainting and handling events after each, then reads the memory and closes the
    // window.
    QTimer::singleShot(0, [&] {
        for (int page = 0; page < 5; ++page) {
            nextPage->trigger();
            preview.repaint();
            QApplication::processEvents();
        }
        open = ResidentKilobytes();
        preview.close();
    });
    preview.exec();
    // Kilobytes to megabytes.
    return (open - before) / 1024.0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout);
    // Set before any drawing, so the company name on the pages is always the same.
    TheApp().m_CorpName = QStringLiteral("示范物流货运部");
    QTemporaryDir dir;
    // The default path lies in the temporary folder, which goes away when dir does at the end of
    // main.
    const QString pdf = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.filePath(QStringLiteral("report.pdf"));

    const ResultTable rows = filled();
    out << Rows << " rows, " << PageCount(Rows) << " pages\n";
    report(out, "one page into the page image at 96 dpi (median)", drawOnePageMs(rows), "ms");
    report(out, "whole report printed to PDF at 600 dpi", printSeconds(rows, pdf), "s");
    report(out, "PDF file size", QFile(pdf).size() / 1024.0 / 1024.0, "MB");
    report(out, "memory added by the open preview", openPreviewMegabytes(rows), "MB");
    report(out, "memory of the whole process", ResidentKilobytes() / 1024.0, "MB");
    return 0;
}
