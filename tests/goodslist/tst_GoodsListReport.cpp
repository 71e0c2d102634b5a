/*
 * Prints and renders the goods list end to end and checks the result. The report goes through
 * PageView, or the modal preview of PrintGoodsList, to a PDF printer. PdfPrintCapture or
 * SetPrintDialogHandler sets up each job's printer so it writes a PDF, and the tests read words,
 * page count, title or page size back from that file. Word boxes read at 600 dpi are compared with
 * the pixel edges from GoodsListLayout. Failures are driven through FailingPrinter and must
 * produce exactly one error message owned by m_Owner. init resets the company name and the rows
 * before each test.
 */
#include "GoodsListLayout.h"
#include "GoodsListPage.h"
#include "GoodsListReport.h"
#include "MessageRecorder.h"
#include "ModalDialog.h"
#include "PageView.h"
#include "PdfCapture.h"
#include "PreviewPaging.h"
#include "PrintPreviewForm.h"
#include "PrintPreviewWindow.h"
#include "ResultTable.h"
#include "TestMain.h"
#include "TovixApp.h"

#include <QAction>
#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using enum PrintPreviewForm::Id;

namespace {

// All printing and reading back use 600 dpi, so every expected position is in 600-dpi pixels,
// about 23.62 per millimetre.
constexpr int Dpi = 600;
// Forty two-byte characters make 80 GB18030 bytes, far past the 31-byte cell limit.
const QString LongCell = QString(40, QChar(0x8D27)); // 货 × 40

// The goods list's nine columns; each row's receiver is 客户<row>, from 1,
// its number NO<row>.
void fill(ResultTable &result, int rows)
{
    // Several of these headings differ from those of ReportColumns, and the tests look for the
    // ReportColumns headings on the printed pages.
    const QStringList headings{"单位/姓名", "货物名称", "编号", "件数", "运费", "付款方式", "代收货款", "垫付货款", "备注"};
    ColumnTable columns;
    for (const QString &heading : headings)
        columns.append({QString(), heading, 100, Qt::AlignHCenter, ColumnKind::Text});
    result = ResultTable(columns);
    // Receiver and number texts count from 1, so row index 30 holds 客户31 and NO31.
    for (int row = 0; row < rows; ++row)
        result.Append(row + 1, {QStringLiteral("客户%1").arg(row + 1), "电器", QStringLiteral("NO%1").arg(row + 1), "3",
                                "12.00", "现付", "0.00", "5.00", "易碎"});
}

// Row and page counts are taken as given, not computed. bPrint is 1 here; screenPageIsAFramedSheet
// clears it to render the on-screen page.
PreviewRecord printRecord(const ResultTable &rows, int pageCount)
{
    PreviewRecord record;
    record.nRowCount = rows.RowCount();
    record.nPageCount = pageCount;
    record.bPrint = 1;
    return record;
}

// Reads every word with its page and box at Dpi. A read error is only logged, so a failed read
// shows up as missing words in the checks that follow.
QList<PdfWord> readWords(const QString &pdf, int *pages)
{
    QString error;
    const QList<PdfWord> words = ReadPdfWords(pdf, Dpi, pages, &error);
    if (!error.isEmpty())
        qWarning("%s", qPrintable(error));
    return words;
}

struct PrintedReport {
    QList<PdfWord> words;
    int pages = 0;
    QString title;
};

// The whole report printed from the page view on a default printer that
// writes a PDF file.
PrintedReport printFromPageView(QWidget *owner, const ResultTable &rows)
{
    // The capture is created before PrintReport so that it handles this job's printer, and it
    // stays alive while its PDF is read below.
    PdfPrintCapture capture(Dpi);
    PageView view;
    // The page count comes from PageCount of the row count, as a full print would need.
    view.SetReport(GoodsListReport(owner, rows), printRecord(rows, PageCount(rows.RowCount())));
    view.PrintReport();
    PrintedReport printed;
    printed.words = readWords(capture.pdfPath(), &printed.pages);
    printed.title = PdfTitle(capture.pdfPath());
    return printed;
}

// Joins the words of one page with single spaces, so a search string ending in a space must match
// up to the end of a word.
QString pageText(const QList<PdfWord> &words, int page)
{
    QStringList texts;
    for (const PdfWord &word : words) {
        if (word.page == page)
            texts << word.text;
    }
    return texts.join(QLatin1Char(' '));
}

// Returns the first word with exactly this text. When none matches, it warns with the text of page
// 1 and returns a default PdfWord, whose box then fails the position checks.
PdfWord wordNamed(const QList<PdfWord> &words, const QString &text)
{
    for (const PdfWord &word : words) {
        if (word.text == text)
            return word;
    }
    qWarning("%s not printed: %s", qPrintable(text), qPrintable(pageText(words, 1)));
    return {};
}

// Paints nothing and cannot finish the job.
class UnfinishableEngine : public QPaintEngine
{
public:
    UnfinishableEngine()
        : QPaintEngine(AllFeatures)
    {
    }
    // begin succeeds so painting goes ahead; end returns false, so the job fails only when it is
    // finished.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return false; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &, const QTextItem &) override {}
    Type type() const override { return User; }
};

// A PDF printer that refuses new pages or cannot finish its job.
class FailingPrinter : public QPrinter
{
public:
    enum Failure { NewPage, EndJob };
    FailingPrinter(Failure failure, const QString &path)
        : QPrinter(QPrinter::HighResolution)
        , m_Failure(failure)
    {
        setOutputFormat(QPrinter::PdfFormat);
        setOutputFileName(path);
        setResolution(Dpi);
    }
    // With NewPage the first page still prints, because it needs no new page, and every later page
    // fails. Any other failure uses the printer's own newPage.
    bool newPage() override { return m_Failure != NewPage && QPrinter::newPage(); }
    QPaintEngine *paintEngine() const override
    {
        // With EndJob, painting goes to the engine whose end fails. m_Engine is mutable because
        // paintEngine is const yet hands out a non-const pointer.
        return m_Failure == EndJob ? &m_Engine : QPrinter::paintEngine();
    }

private:
    Failure m_Failure;
    mutable UnfinishableEngine m_Engine;
};

} // namespace

class TestGoodsListReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void printingFromPageTwoPrintsEveryRowOnce();
    void pageLayoutAtSixHundredDpi();
    void printerMarginsDoNotMoveThePage();
    void printsThePagesChosenInTheDialog();
    void printsOnA4PortraitWhateverThePrinterOffers();
    void tableLinesOnWholePixels();
    void screenPageIsAFramedSheet();
    void emptyCompanyNameLeavesTheTitleAlone();
    void cellsAreCutToThirtyOneBytes();
    void longCellsPrintWhole_data();
    void longCellsPrintWhole();
    void cellsTooLongForTheSmallestSizeLoseTheirEnd();
    void emptyListShowsNothing();
    void failedJobsAreReported_data();
    void failedJobsAreReported();

private:
    QWidget m_Owner;
    ResultTable m_Rows;
};

void TestGoodsListReport::init()
{
    // Reset before each test because emptyCompanyNameLeavesTheTitleAlone clears the name, and rows
    // from one test must not carry into the next.
    TheApp().m_CorpName = QStringLiteral("顺达货运");
    m_Rows = ResultTable();
}

// 65 rows at 30 per page make three pages. The preview moves to page two before printing, yet the
// PDF must hold all three pages with each row once. Row r must fall on page (r - 1) / 30 + 1, so
// row 31 is on page 2 and row 61 on page 3.
void TestGoodsListReport::printingFromPageTwoPrintsEveryRowOnce()
{
    fill(m_Rows, 65);
    PdfPrintCapture capture(Dpi);
    MessageRecorder messages;
    // The callback runs once the preview is shown modally. It finds its actions by the numeric
    // PrintPreviewForm ids used as object names, and closing the preview lets PrintGoodsList
    // return.
    WhenModalShows<PrintPreviewWindow>([](PrintPreviewWindow *preview) {
        preview->findChild<QAction *>(QString::number(NextPage))->trigger();
        preview->findChild<QAction *>(QString::number(PrintReport))->trigger();
        preview->findChild<QAction *>(QString::number(ClosePreview))->trigger();
    });
    PrintGoodsList(&m_Owner, m_Rows);

    QCOMPARE(messages.count(), 0);
    // The print dialog was shown exactly once.
    QCOMPARE(capture.dialogs(), 1);
    QCOMPARE(PdfTitle(capture.pdfPath()), QStringLiteral("顺达货运货物清单"));
    int pages = 0;
    const QList<PdfWord> words = readWords(capture.pdfPath(), &pages);
    QCOMPARE(pages, 3);
    for (int row = 1; row <= 65; ++row) {
        const QString receiver = QStringLiteral("客户%1").arg(row);
        // Counting catches a row printed twice, which wordNamed alone would miss.
        const auto printed = std::count_if(words.begin(), words.end(), [&](const PdfWord &w) { return w.text == receiver; });
        QVERIFY2(printed == 1, qPrintable(receiver));
        QCOMPARE(wordNamed(words, receiver).page, (row - 1) / 30 + 1);
    }
    for (int page = 1; page <= 3; ++page) {
        const QString text = pageText(words, page);
        QVERIFY2(text.startsWith(QStringLiteral("顺达货运货物清单")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("第 %1 页/共 3 页").arg(page)), qPrintable(text));
        for (const ReportColumn &column : ReportColumns())
            QVERIFY2(text.contains(column.heading), qPrintable(column.heading));
    }
}

// One full page of 30 rows. 2480 is the middle of the 210 mm sheet, 118 and 472 are 5 mm and 20
// mm, and 708 and 897 are the table's top line and its first row.
void TestGoodsListReport::pageLayoutAtSixHundredDpi()
{
    fill(m_Rows, 30);
    const PrintedReport printed = printFromPageView(&m_Owner, m_Rows);
    QCOMPARE(printed.pages, 1);
    const QList<PdfWord> &words = printed.words;

    const QRectF title = wordNamed(words, QStringLiteral("顺达货运货物清单")).box;
    QVERIFY2(qAbs(title.center().x() - 2480) < 10, qPrintable(QString::number(title.center().x())));
    QVERIFY(title.top() > 118 && title.bottom() < 472);
    // 26 points at 600 dpi: 217-pixel characters.
    QVERIFY2(title.height() > 200 && title.height() < 320, qPrintable(QString::number(title.height())));

    const QRectF heading = wordNamed(words, QStringLiteral("单位/姓名")).box;
    // The heading is centred between the edges of column 0, 118 and 708.
    QVERIFY(qAbs(heading.center().x() - (118 + 708) / 2.0) < 10);
    QVERIFY(heading.top() > 708 && heading.bottom() < 897);

    // The number column is right-aligned at its edge (the text reader leaves
    // out the digit that touches the cell's clipped edge, so "NO" ends one
    // digit before it); the others are centred in the cell 1.5 mm in from
    // its left edge.
    const QRectF number = wordNamed(words, QStringLiteral("NO")).box;
    QVERIFY2(number.right() > 1794 - 100 && number.right() < 1794, qPrintable(QString::number(number.right())));
    const QRectF first = wordNamed(words, QStringLiteral("客户1")).box;
    // 35 pixels is the 1.5 mm inset, so a body cell in column 0 centres between 153 and 708.
    QVERIFY(qAbs(first.center().x() - (118 + 35 + 708) / 2.0) < 10);
    QVERIFY(first.top() > 897 && first.bottom() < 1086);
    const QRectF last = wordNamed(words, QStringLiteral("客户30")).box;
    const RowBand lastBand = RowBands(30, Dpi).last();
    QVERIFY(last.top() > lastBand.top && last.bottom() < lastBand.bottom);
    const QRectF remark = wordNamed(words, QStringLiteral("易碎")).box;
    // The remark column runs from 4036 to 4842 and has the same 35-pixel inset.
    QVERIFY(qAbs(remark.center().x() - (4036 + 35 + 4842) / 2.0) < 10);

    const QRectF maker = wordNamed(words, QStringLiteral("制单：")).box;
    const QRectF total = wordNamed(words, QStringLiteral("页/共")).box;
    QVERIFY(qAbs(maker.left() - 118) < 10);
    // The footer line sits at 285 mm, 6732 pixels, within 20 pixels, and its final 页 ends at the
    // last column edge.
    QVERIFY(qAbs(maker.center().y() - MmToPixels(285, Dpi)) < 20);
    QVERIFY(qAbs(total.center().y() - MmToPixels(285, Dpi)) < 20);
    QVERIFY(qAbs(wordNamed(words, QStringLiteral("页")).box.right() - 4842) < 10);
    // 25 spaces of a 100-pixel font between the two labels: a quarter to a
    // half of the font size each.
    const QRectF address = wordNamed(words, QStringLiteral("地址：")).box;
    QVERIFY2(address.left() - maker.right() > 600 && address.left() - maker.right() < 1300,
             qPrintable(QString::number(address.left() - maker.right())));
}

// The dialog gives 15 mm side margins and 20 mm top and bottom margins. The footer must still
// start 5 mm from the sheet's left edge and sit at 285 mm, so the page is laid out on the sheet,
// not inside the margins.
void TestGoodsListReport::printerMarginsDoNotMoveThePage()
{
    fill(m_Rows, 1);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("margins.pdf"));
    // SetPrintDialogHandler returns the handler it replaced, which is put back right after
    // printing so later tests keep it.
    const PrintDialogHandler previous = SetPrintDialogHandler([&pdf](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(Dpi);
        printer.setPageMargins(QMarginsF(15, 20, 15, 20), QPageLayout::Millimeter);
        return true;
    });
    PageView view;
    view.SetReport(GoodsListReport(&m_Owner, m_Rows), printRecord(m_Rows, 1));
    view.PrintReport();
    SetPrintDialogHandler(previous);
    int pages = 0;
    const QList<PdfWord> words = readWords(pdf, &pages);
    QCOMPARE(pages, 1);
    const QRectF maker = wordNamed(words, QStringLiteral("制单：")).box;
    QVERIFY2(qAbs(maker.left() - 118) < 10, qPrintable(QString::number(maker.left())));
    QVERIFY(qAbs(maker.center().y() - MmToPixels(285, Dpi)) < 20);
}

// Pages 2 to 5 of a three-page report: the second and the third page, each
// with its own rows and page text.
void TestGoodsListReport::printsThePagesChosenInTheDialog()
{
    fill(m_Rows, 65);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("range.pdf"));
    const PrintDialogHandler previous = SetPrintDialogHandler([&pdf](QPrinter &printer, QWidget *) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setResolution(Dpi);
        printer.setPrintRange(QPrinter::PageRange);
        // The range runs past the last page. Only pages 2 and 3 exist and print, and the overrun
        // must not cause a message.
        printer.setFromTo(2, 5);
        return true;
    });
    MessageRecorder messages;
    PageView view;
    view.SetReport(GoodsListReport(&m_Owner, m_Rows), printRecord(m_Rows, 3));
    view.PrintReport();
    SetPrintDialogHandler(previous);
    QCOMPARE(messages.count(), 0);
    int pages = 0;
    const QList<PdfWord> words = readWords(pdf, &pages);
    QCOMPARE(pages, 2);
    // The trailing space makes each receiver check end at a word boundary.
    QVERIFY2(pageText(words, 1).contains(QStringLiteral("客户31 ")), qPrintable(pageText(words, 1)));
    QVERIFY(pageText(words, 1).contains(QStringLiteral("第 2 页/共 3 页")));
    QVERIFY2(pageText(words, 2).contains(QStringLiteral("客户65 ")), qPrintable(pageText(words, 2)));
    QVERIFY(pageText(words, 2).contains(QStringLiteral("第 3 页/共 3 页")));
    QVERIFY(!pageText(words, 1).contains(QStringLiteral("客户30 ")));
}

// The dialog hands back the printer's own Letter paper with its 10-point
// margins: the report still goes out on A4 portrait, from the sheet's corner
// of a printer without hardware margins, its footer on the page.
void TestGoodsListReport::printsOnA4PortraitWhateverThePrinterOffers()
{
    fill(m_Rows, 1);
    PdfPrintCapture capture(Dpi, true, PdfPrintCapture::Page::PrinterPaper);
    MessageRecorder messages;
    PageView view;
    view.SetReport(GoodsListReport(&m_Owner, m_Rows), printRecord(m_Rows, 1));
    view.PrintReport();
    QCOMPARE(messages.count(), 0);
    // The page must be A4, 210 × 297 mm, within half a millimetre.
    const QSizeF size = PdfPageSizeMm(capture.pdfPath());
    QVERIFY2(qAbs(size.width() - 210) < 0.5 && qAbs(size.height() - 297) < 0.5,
             qPrintable(QStringLiteral("%1 × %2 mm").arg(size.width()).arg(size.height())));
    int pages = 0;
    const QList<PdfWord> words = readWords(capture.pdfPath(), &pages);
    const QRectF maker = wordNamed(words, QStringLiteral("制单：")).box;
    QVERIFY2(qAbs(maker.left() - 118) < 10, qPrintable(QString::number(maker.left())));
    QVERIFY(qAbs(maker.center().y() - MmToPixels(285, Dpi)) < 20);
}

// Draws page 1 of two rows straight into a 600-dpi image and checks that each table line is
// exactly one pixel wide on its truncated edge. Horizontal lines lie at 708, 897, 1086 and 1274
// (1086 + 188); vertical lines lie at 118 and 708. The 1200 × 1300 image covers only the table's
// upper left corner.
void TestGoodsListReport::tableLinesOnWholePixels()
{
    fill(m_Rows, 2);
    QImage image(1200, 1300, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(Dpi / 0.0254));
    image.setDotsPerMeterY(qRound(Dpi / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    DrawGoodsListPage(painter, ReadGoodsListPage(m_Rows, QStringLiteral("货物清单"), 1, 1));
    painter.end();
    const auto black = [&image](int x, int y) { return image.pixelColor(x, y) == QColor(Qt::black); };
    for (int y : {708, 897, 1086, 1274}) {
        QVERIFY2(black(1000, y), qPrintable(QString::number(y)));
        QVERIFY2(!black(1000, y - 1) && !black(1000, y + 1), qPrintable(QString::number(y)));
    }
    for (int x : {118, 708}) {
        QVERIFY2(black(x, 800) && black(x, 1000), qPrintable(QString::number(x)));
        QVERIFY2(!black(x - 1, 800) && !black(x + 1, 800), qPrintable(QString::number(x)));
    }
    // The table ends with the second row.
    QVERIFY(!black(118, 1280));
}

// 31 rows make two pages. With bPrint cleared, the rendered page is A4 at 96 dpi: 793 × 1122,
// since 210 mm is 793.7 pixels and 297 mm is 1122.5, each truncated. The page is framed on its
// outermost pixels.
void TestGoodsListReport::screenPageIsAFramedSheet()
{
    fill(m_Rows, 31);
    PageView view;
    PreviewRecord record = printRecord(m_Rows, 2);
    record.bPrint = 0;
    view.SetReport(GoodsListReport(&m_Owner, m_Rows), record);
    const QImage first = view.RenderPage();
    QCOMPARE(first.size(), QSize(793, 1122));
    QCOMPARE(first.pixelColor(0, 500), QColor(Qt::black));
    QCOMPARE(first.pixelColor(792, 500), QColor(Qt::black));
    QCOMPARE(first.pixelColor(500, 1121), QColor(Qt::black));
    QCOMPARE(first.pixelColor(400, 1110), QColor(Qt::white));
    QCOMPARE(first.pixelColor(50, 113), QColor(Qt::black));  // the table's top line
    // At 96 dpi the table top is 113 (30 mm), and row 30 ends at 173 + 29 × 30 = 1043.
    QCOMPARE(first.pixelColor(50, 1043), QColor(Qt::black)); // under row 30
    view.SetPage(2, 2);
    const QImage second = view.RenderPage();
    QCOMPARE(second.pixelColor(50, 173), QColor(Qt::black)); // under row 31
    // Page 2 holds only row 31, which ends at 173, so nothing is drawn at 1043.
    QCOMPARE(second.pixelColor(50, 1043), QColor(Qt::white));
}

// With no company name, the title is the suffix alone, both as the first printed word and as the
// PDF document title.
void TestGoodsListReport::emptyCompanyNameLeavesTheTitleAlone()
{
    TheApp().m_CorpName.clear();
    fill(m_Rows, 1);
    const PrintedReport printed = printFromPageView(&m_Owner, m_Rows);
    QVERIFY(!printed.words.isEmpty());
    QCOMPARE(printed.words.first().text, QStringLiteral("货物清单"));
    QCOMPARE(printed.title, QStringLiteral("货物清单"));
}

// Row index 30 is the 31st row and the only one on page 2 of 2. Each cell is cut to 31 GB18030
// bytes without splitting a character: 15 two-byte characters make 30 bytes, and 李 plus 14 more
// also make 30.
void TestGoodsListReport::cellsAreCutToThirtyOneBytes()
{
    fill(m_Rows, 31);
    m_Rows.SetText(30, 8, LongCell);
    m_Rows.SetText(30, 0, QStringLiteral("李") + LongCell);
    // U+20000, four bytes where GBK has no byte for it: 26 + 4 + 4 bytes.
    const QString rareHan = QString::fromUtf8("\xF0\xA0\x80\x80");
    m_Rows.SetText(30, 7, LongCell.left(13) + rareHan + rareHan);
    const GoodsListPage page = ReadGoodsListPage(m_Rows, QString(), 2, 2);
    QCOMPARE(page.rows.size(), 1);
    QCOMPARE(page.rows.first().at(8), LongCell.left(15));
    QCOMPARE(page.rows.first().at(0), QStringLiteral("李") + LongCell.left(14));
    // Short cells pass through untouched.
    QCOMPARE(page.rows.first().at(2), QStringLiteral("NO31"));
    QCOMPARE(page.rows.first().at(1), QStringLiteral("电器"));
    QCOMPARE(page.rows.first().at(7), LongCell.left(13) + rareHan);
}

// Each text must print as one word inside its own cell of the number, name or goods column.
void TestGoodsListReport::longCellsPrintWhole_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("18-digit number") << 2 << QStringLiteral("202612130915301234");
    QTest::newRow("6-character name") << 0 << QStringLiteral("上海顺丰电器");
    QTest::newRow("10-character name") << 0 << QStringLiteral("上海浦东新区顺丰电器");
    QTest::newRow("6-character goods") << 1 << QStringLiteral("家用电器配件");
}

// The whole text, smaller where it must be, inside its cell of row 1.
void TestGoodsListReport::longCellsPrintWhole()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    fill(m_Rows, 1);
    m_Rows.SetText(0, column, text);
    const PrintedReport printed = printFromPageView(&m_Owner, m_Rows);
    const QRectF box = wordNamed(printed.words, text).box;
    const QList<int> edges = ColumnEdges(Dpi);
    const RowBand band = RowBands(1, Dpi).first();
    // The left bound is the column edge plus the 1.5 mm inset; the right bound allows 2 pixels
    // past the next edge.
    QVERIFY2(box.left() >= edges.at(column) + MmToPixels(1.5, Dpi) && box.right() < edges.at(column + 1) + 2,
             qPrintable(QStringLiteral("%1 to %2").arg(box.left()).arg(box.right())));
    QVERIFY(box.top() > band.top && box.bottom() < band.bottom);
}

void TestGoodsListReport::cellsTooLongForTheSmallestSizeLoseTheirEnd()
{
    const QString name = QStringLiteral("上海浦东新区顺丰电器商行分公司");
    fill(m_Rows, 1);
    m_Rows.SetText(0, 0, name);
    const PrintedReport printed = printFromPageView(&m_Owner, m_Rows);
    // The printed part has an unknown length, so the word is found by its first two characters.
    const auto start = std::find_if(printed.words.begin(), printed.words.end(),
                                    [](const PdfWord &word) { return word.text.startsWith(QStringLiteral("上海")); });
    QVERIFY2(start != printed.words.end(), qPrintable(DescribeWords(printed.words)));
    // Two thirds of the name still print, the first ones, inside the cell.
    QVERIFY2(name.startsWith(start->text) && start->text.size() >= 10 && start->text.size() < name.size(),
             qPrintable(start->text));
    QVERIFY(start->box.left() >= ColumnEdges(Dpi).at(0) && start->box.right() < ColumnEdges(Dpi).at(1) + 2);
}

void TestGoodsListReport::emptyListShowsNothing()
{
    // With no rows, PrintGoodsList must show neither a preview nor a message, and must write no
    // PDF.
    fill(m_Rows, 0);
    PdfPrintCapture capture(Dpi);
    MessageRecorder messages;
    bool shown = false;
    QTimer closeShownPreview;
    connect(&closeShownPreview, &QTimer::timeout, [&shown] {
        if (auto *preview = qobject_cast<PrintPreviewWindow *>(QApplication::activeModalWidget())) {
            shown = true;
            preview->close();
        }
    });
    // The timer looks for a modal preview every 10 ms and closes it, so the test fails rather than
    // hangs if one appears.
    closeShownPreview.start(10);
    PrintGoodsList(&m_Owner, m_Rows);
    QVERIFY(!shown);
    QCOMPARE(messages.count(), 0);
    QVERIFY(!QFile::exists(capture.pdfPath()));
}

void TestGoodsListReport::failedJobsAreReported_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("message");
    // The output path lies in a folder that was never created, so the job cannot start.
    QTest::newRow("job cannot start") << -1 << 1 << QStringLiteral("连接到打印机失败!");
    // 31 rows make two pages, so the NewPage failure hits the second.
    QTest::newRow("second page cannot start") << int(FailingPrinter::NewPage) << 31 << QStringLiteral("打印失败!");
    QTest::newRow("job cannot end") << int(FailingPrinter::EndJob) << 1 << QStringLiteral("打印失败!");
}

void TestGoodsListReport::failedJobsAreReported()
{
    QFETCH(int, failure);
    QFETCH(int, rows);
    QFETCH(QString, message);
    fill(m_Rows, rows);
    QTemporaryDir dir;
    const QString path = failure < 0 ? dir.filePath(QStringLiteral("missing/report.pdf"))
                                     : dir.filePath(QStringLiteral("report.pdf"));
    // -1 becomes NewPage through qMax. With one row no second page is started, so that failure
    // never fires.
    FailingPrinter printer(FailingPrinter::Failure(qMax(failure, 0)), path);
    MessageRecorder messages;
    // Calls the report directly with the printer, with no dialog or preview; more than 30 rows
    // mean two pages.
    GoodsListReport(&m_Owner, m_Rows)(&printer, printRecord(m_Rows, rows > 30 ? 2 : 1));
    // Exactly one message, with the error title and icon, owned by the widget the report was made
    // for.
    QCOMPARE(messages.texts(), QStringList{message});
    QCOMPARE(messages.last().title, QStringLiteral("错误"));
    QCOMPARE(messages.last().icon, MessageIcon::Error);
    QCOMPARE(messages.last().owner, &m_Owner);
}

TOVIX_TEST_MAIN(TestGoodsListReport)
#include "tst_GoodsListReport.moc"
