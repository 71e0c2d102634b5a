#include "CalibrationPage.h"
#include "GoodsListReport.h"
#include "MessageRecorder.h"
#include "ModalDialog.h"
#include "PageView.h"
#include "PdfCapture.h"
#include "PlainWaybillPrinter.h"
#include "PrintDialogSeam.h"
#include "ResultTable.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "WaybillPrinter.h"

#include <QDir>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTest>
#include <QThread>

// Prints through real CUPS printers, which tests/printing/with-cups-printers.sh
// sets up: TovixPdf prints the whole sheet, TovixPdfMargins keeps the hardware
// margins of its PPD; both offer Letter paper first.

namespace {

const QString WholeSheetQueue = QStringLiteral("TovixPdf");
const QString MarginsQueue = QStringLiteral("TovixPdfMargins");
constexpr double PointMm = 25.4 / 72;
// TovixPdfMargins' hardware margins: left 18 points, top 36 points.
constexpr double MarginLeftMm = 18 * PointMm;
constexpr double MarginTopMm = 36 * PointMm;
constexpr double ToleranceMm = 0.3;
const QString WaybillNumber = QStringLiteral("202601020930001");

enum class Printout { WaybillForm, CalibrationPage, GoodsListReport };

QString cupsOut()
{
    return qEnvironmentVariable("TOVIX_CUPS_OUT");
}

QStringList printedFiles()
{
    return QDir(cupsOut()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
}

// The PDF file cups-pdf writes for the job sent after files were there.
QString awaitPrintedFile(const QStringList &before)
{
    for (int tries = 0; tries < 300; ++tries) {
        for (const QString &name : printedFiles()) {
            const QFileInfo file(QDir(cupsOut()).filePath(name));
            const bool settled = file.lastModified().msecsTo(QDateTime::currentDateTime()) > 500;
            if (!before.contains(name) && file.size() > 0 && settled)
                return file.filePath();
        }
        QThread::msleep(100);
    }
    return {};
}

QStringList readPdf(const QStringList &arguments)
{
    QProcess reader;
    reader.start(QStringLiteral(TOVIX_PDF_FIRST_GLYPH), arguments);
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) {
        qWarning("%s", reader.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QPointF pointOf(const QStringList &lines, int line)
{
    const QStringList parts = lines.value(line).split(QLatin1Char(' '));
    return parts.size() == 2 ? QPointF(parts.at(0).toDouble(), parts.at(1).toDouble()) : QPointF();
}

struct PrintedPage {
    QSizeF size;        // millimetres
    QPointF firstGlyph; // the first glyph's origin, in millimetres from the sheet's corner
    bool readable = false;
};

// CUPS writes the fonts without their characters, so the page is compared
// by its first glyph: where the top line starts.
PrintedPage readPage(const QString &pdf)
{
    const QStringList lines = readPdf({pdf});
    const QPointF size = pointOf(lines, 0);
    return {QSizeF(size.x(), size.y()), pointOf(lines, 1), lines.size() == 2};
}

WaybillRow sampleRow()
{
    return {"2026-01-02", WaybillNumber, "李开票", "上海", "周收货", "13712345678", "南京路", "食品饮料", "9件", "9公斤",
            "现付", "12.00", "0.00", "1234.50", "0.00", "吴发货", "13512345678", "小心轻放"};
}

ResultTable goodsListRow()
{
    ResultTable rows(ColumnTable(9));
    rows.Append(1, {"客户", "电器", "NO4711", "3", "12.00", "现付", "0.00", "5.00", "易碎"});
    return rows;
}

// The printout as the clerk asks for it, on whatever printer the dialog gives.
void print(Printout printout)
{
    if (printout == Printout::WaybillForm) {
        PrintWaybillForm({sampleRow()}, nullptr);
    } else if (printout == Printout::CalibrationPage) {
        PrintCalibrationPage(ReadPrintSettings(), nullptr);
    } else {
        PageView view;
        PreviewRecord record;
        record.nRowCount = 1;
        record.nPageCount = 1;
        view.SetReport(GoodsListReport(nullptr, goodsListRow()), record);
        view.PrintReport();
    }
}

// Sends the job to the CUPS printer named, as the print dialog does when it is picked there.
class PrinterPicked
{
public:
    explicit PrinterPicked(const QString &name)
        : m_Previous(SetPrintDialogHandler([name](QPrinter &printer, QWidget *) {
            printer.setPrinterName(name);
            return printer.printerName() == name;
        }))
    {
    }
    ~PrinterPicked() { SetPrintDialogHandler(m_Previous); }

private:
    PrintDialogHandler m_Previous;
};

QString printThroughCups(Printout printout, const QString &queue)
{
    const QStringList before = printedFiles();
    PrinterPicked picked(queue);
    print(printout);
    return awaitPrintedFile(before);
}

// The printout through the print dialog of the platform, confirmed as it stands.
QString printThroughPlatformDialog(const std::function<void()> &print)
{
    const QStringList before = printedFiles();
    const PrintDialogHandler previous = SetPrintDialogHandler({});
    int dialogs = 0;
    WhenModalShows<QPrintDialog>([&dialogs](QPrintDialog *dialog) {
        ++dialogs;
        dialog->accept();
    });
    print();
    SetPrintDialogHandler(previous);
    return dialogs == 1 ? awaitPrintedFile(before) : QString();
}

} // namespace

class TestPrinterOrigin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void everyPrintoutStartsAtThePrintableCorner_data();
    void everyPrintoutStartsAtThePrintableCorner();
    void plainWaybillComesOutOnA5Landscape();
    void goodsListReportComesOutOnA4Portrait();
};

void TestPrinterOrigin::init()
{
    if (cupsOut().isEmpty())
        QSKIP("needs the CUPS printers of tests/printing/with-cups-printers.sh");
}

void TestPrinterOrigin::everyPrintoutStartsAtThePrintableCorner_data()
{
    QTest::addColumn<Printout>("printout");
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QPointF>("corner"); // millimetres from the sheet's corner

    const QList<std::pair<const char *, Printout>> printouts{{"waybill form", Printout::WaybillForm},
                                                             {"calibration page", Printout::CalibrationPage},
                                                             {"goods list report", Printout::GoodsListReport}};
    for (const auto &[name, printout] : printouts) {
        QTest::addRow("%s, whole sheet", name) << printout << WholeSheetQueue << QPointF(0, 0);
        QTest::addRow("%s, hardware margins", name) << printout << MarginsQueue << QPointF(MarginLeftMm, MarginTopMm);
    }
}

// The same printout to a PDF file from the sheet's corner and to the CUPS
// printer: its texts move by the printer's hardware margins, nothing else.
void TestPrinterOrigin::everyPrintoutStartsAtThePrintableCorner()
{
    QFETCH(Printout, printout);
    QFETCH(QString, queue);
    QFETCH(QPointF, corner);
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;

    PrintedPage fromSheetCorner;
    {
        PdfPrintCapture capture(600);
        print(printout);
        fromSheetCorner = readPage(capture.pdfPath());
    }
    QVERIFY(fromSheetCorner.readable);
    const QString printed = printThroughCups(printout, queue);
    QVERIFY2(!printed.isEmpty(), "the printer wrote no file");
    const PrintedPage onPrinter = readPage(printed);
    QVERIFY(onPrinter.readable);
    const QPointF moved = onPrinter.firstGlyph - fromSheetCorner.firstGlyph;
    qInfo("on %s the origin lies %.2f mm right and %.2f mm down of the sheet's corner", qPrintable(queue), moved.x(),
          moved.y());
    QVERIFY2(qAbs(moved.x() - corner.x()) < ToleranceMm && qAbs(moved.y() - corner.y()) < ToleranceMm,
             qPrintable(QStringLiteral("moved by (%1, %2) mm instead of (%3, %4)")
                            .arg(moved.x()).arg(moved.y()).arg(corner.x()).arg(corner.y())));
    QCOMPARE(messages.texts(), QStringList());
}

void TestPrinterOrigin::plainWaybillComesOutOnA5Landscape()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    const QString printed = printThroughPlatformDialog([] { PrintPlainWaybill({sampleRow()}, nullptr); });
    QVERIFY2(!printed.isEmpty(), "nothing printed");
    // CUPS feeds a landscape page as a portrait sheet, its content turned.
    const QSizeF size = readPage(printed).size;
    QVERIFY2(qAbs(size.width() - 148) < 1 && qAbs(size.height() - 210) < 1,
             qPrintable(QStringLiteral("%1 × %2 mm").arg(size.width()).arg(size.height())));
}

void TestPrinterOrigin::goodsListReportComesOutOnA4Portrait()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    const QString printed = printThroughPlatformDialog([] { print(Printout::GoodsListReport); });
    QVERIFY2(!printed.isEmpty(), "nothing printed");
    const QSizeF size = readPage(printed).size;
    QVERIFY2(qAbs(size.width() - 210) < 1 && qAbs(size.height() - 297) < 1,
             qPrintable(QStringLiteral("%1 × %2 mm").arg(size.width()).arg(size.height())));
    QCOMPARE(messages.texts(), QStringList());
}

TOVIX_TEST_MAIN(TestPrinterOrigin)
#include "tst_PrinterOrigin.moc"
