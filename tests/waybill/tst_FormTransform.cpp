#include "CalibrationPage.h"
#include "MessageRecorder.h"
#include "PdfCapture.h"
#include "PrintSettings.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "WaybillPrinter.h"

#include <QTest>

namespace {

using Page = PdfPrintCapture::Page;

// pdftotext puts a word's box a little off the drawn corner: its ascent is
// the font file's, not Qt's.
constexpr double PlaceTolerance = 3;  // tenths of a millimetre
constexpr double SameTolerance = 2;   // between two printouts of one page

// Texts that pdftotext reads back whole (no digits running into Latin letters).
WaybillRow sampleRow()
{
    return {"2026-03-04", "202603041230045", "李开票", "成都", "赵收货", "13511112222", "人民路八号", "服装鞋帽", "2件",
            "15公斤", "代扣", "35.00", "500.00", "1234.50", "0.00", "钱发货", "13633334444", "小心轻放"};
}

struct Printout {
    QList<PdfWord> words; // tenths of a millimetre from the page's corner
    QPointF origin;       // the corner of the printer's printable area, likewise
};

// Prints through the program's own printer set-up, the dialog answered by
// a PDF printer of the given resolution.
void print(int dpi, const std::function<void()> &job, Printout *out)
{
    PdfPrintCapture capture(dpi, true, Page::ProgramPage);
    job();
    QCOMPARE(capture.dialogs(), 1);
    int pages = 0;
    QString error;
    out->words = ReadPdfWords(capture.pdfPath(), TenthsOfMillimetre, &pages, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(pages, 1);
    out->origin = capture.printableCornerMm() * 10;
}

void printForm(int dpi, Printout *out)
{
    print(dpi, [] { PrintWaybillForm({sampleRow()}, nullptr); }, out);
}

const PdfWord *findWord(const QList<PdfWord> &words, const QString &text, QPointF near, double tolerance)
{
    for (const PdfWord &word : words) {
        const QPointF off = word.box.topLeft() - near;
        if (word.text == text && qAbs(off.x()) <= tolerance && qAbs(off.y()) <= tolerance)
            return &word;
    }
    return nullptr;
}

// Every non-empty text at its form position mapped through the settings.
void verifyPlaced(const Printout &printout, const QList<PrintedText> &texts, const PrintSettings &settings)
{
    const double tenthsPerUnit = 254.0 / settings.FormDpi;
    const QPointF offset(settings.OffsetX, settings.OffsetY);
    for (const PrintedText &item : texts) {
        if (item.text.isEmpty())
            continue;
        const QPointF expected = printout.origin + offset + QPointF(item.position) * tenthsPerUnit;
        QVERIFY2(findWord(printout.words, item.text, expected, PlaceTolerance),
                 qPrintable(QStringLiteral("%1 not at (%2, %3): %4")
                                .arg(item.text)
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(DescribeWords(printout.words))));
    }
}

} // namespace

class TestFormTransform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameMillimetresOnAnyPrinter();
    void printsWhereTheSettingsSay_data();
    void printsWhereTheSettingsSay();
    void calibrationPageMarksEveryField();
};

// A 24-pin form printer and a laser of the same depot put every text at the
// same place on the paper, equally tall.
void TestFormTransform::sameMillimetresOnAnyPrinter()
{
    MessageRecorder messages;
    Printout formPrinter;
    Printout laser;
    printForm(180, &formPrinter);
    printForm(1200, &laser);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(laser.words.size(), formPrinter.words.size());
    QVERIFY(laser.words.size() > 15);
    for (const PdfWord &word : laser.words) {
        const PdfWord *same = findWord(formPrinter.words, word.text, word.box.topLeft(), SameTolerance);
        QVERIFY2(same, qPrintable(word.text + QStringLiteral(": ") + DescribeWords(formPrinter.words)));
        QVERIFY2(qAbs(same->box.height() - word.box.height()) <= SameTolerance, qPrintable(word.text));
        // 30 form units at 180 dpi: 4.2 mm.
        QVERIFY2(word.box.height() > 35 && word.box.height() < 48, qPrintable(DescribeWords({word})));
    }
    verifyPlaced(laser, WaybillPrintLayout({sampleRow()}), PrintSettings());
    QCOMPARE(messages.count(), 0);
}

void TestFormTransform::printsWhereTheSettingsSay_data()
{
    QTest::addColumn<int>("printerDpi");
    QTest::addColumn<int>("formDpi");
    QTest::addColumn<int>("offsetX");
    QTest::addColumn<int>("offsetY");

    QTest::newRow("2.5 mm right") << 1200 << 180 << 25 << 0;
    QTest::newRow("2.5 mm down") << 600 << 180 << 0 << 25;
    QTest::newRow("up and left") << 1200 << 180 << -25 << -15;
    QTest::newRow("form measured at 360 dpi") << 600 << 360 << 40 << 0;
}

void TestFormTransform::printsWhereTheSettingsSay()
{
    QFETCH(int, printerDpi);
    QFETCH(int, formDpi);
    QFETCH(int, offsetX);
    QFETCH(int, offsetY);
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    const PrintSettings settings{formDpi, offsetX, offsetY, QString()};
    QVERIFY(WritePrintSettings(settings));

    Printout moved;
    printForm(printerDpi, &moved);
    QVERIFY(!QTest::currentTestFailed());
    verifyPlaced(moved, WaybillPrintLayout({sampleRow()}), settings);
}

void TestFormTransform::calibrationPageMarksEveryField()
{
    const PrintSettings settings{180, 30, -20, QString()};
    Printout page;
    print(600, [&settings] { PrintCalibrationPage(settings, nullptr); }, &page);
    QVERIFY(!QTest::currentTestFailed());
    const QList<PrintedText> captions = FormFieldCaptions();
    QCOMPARE(captions.size(), 20);
    verifyPlaced(page, captions, settings);

    // Both rulers are numbered from 0 to 100 mm, 100 mm apart.
    const CalibrationLayout layout = CalibrationPageLayout(settings.FormDpi);
    const QPointF origin = page.origin + QPointF(settings.OffsetX, settings.OffsetY);
    QCOMPARE(layout.rulerLabels.size(), 22);
    for (const RulerLabel &label : layout.rulerLabels)
        QVERIFY2(findWord(page.words, label.text, origin + label.position * 10, PlaceTolerance),
                 qPrintable(QStringLiteral("%1 not at (%2, %3): %4")
                                .arg(label.text)
                                .arg(origin.x() + label.position.x() * 10)
                                .arg(origin.y() + label.position.y() * 10)
                                .arg(DescribeWords(page.words))));
}

TOVIX_TEST_MAIN(TestFormTransform)
#include "tst_FormTransform.moc"
