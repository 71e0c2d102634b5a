/*
 * Tests the plain waybill print, which lays out a whole A5 page in the program's own boxes.
 * PdfPrintCapture answers each print with a PDF. The PDF is read back as words positioned in
 * tenths of a millimetre, and as barcodes through pdftoppm and zbarimg. The words are then
 * compared with the boxes PlainWaybillLayout gives for the same rows. init sets the company name
 * before each test.
 */
#include "ControlInput.h"
#include "ControlOf.h"
#include "EntryListOf.h"
#include "MessageRecorder.h"
#include "PdfCapture.h"
#include "PlainWaybillPrinter.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "TovixApp.h"
#include "WaybillEntryForm.h"
#include "WaybillEntryList.h"
#include "WaybillEntryWindow.h"

#include <QCheckBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using enum WaybillEntryForm::Id;

namespace {

constexpr double Tolerance = 4; // tenths of a millimetre: pdftotext's boxes use the font file's ascent

WaybillRow sampleRow(const QString &number = QStringLiteral("202601020930001"))
{
    return {"2026-01-02", number, "李开票", "上海", "周收货", "13712345678", "南京路", "食品饮料", "9件", "9公斤",
            "代扣", "12.00", "0.00", "1234.50", "0.00", "吴发货", "13512345678", "小心轻放"};
}

QString withoutBlanks(QString text)
{
    // Blanks are removed because the printed text comes back split into words, and the comparison
    // joins those words with no spaces between them.
    text.remove(QRegularExpression(QStringLiteral("\\s"), QRegularExpression::UseUnicodePropertiesOption));
    return text;
}

QRectF inTenths(const QRectF &mm)
{
    // Layout boxes are in millimetres and words are in tenths. Each box is also widened by
    // Tolerance on every side, so a 10 × 5 mm box becomes 108 × 58 tenths.
    return QRectF(mm.topLeft() * 10, mm.size() * 10).adjusted(-Tolerance, -Tolerance, Tolerance, Tolerance);
}

void printPlain(const QList<WaybillRow> &rows, PdfPrintCapture &capture, QList<PdfWord> *words)
{
    // No parent widget is passed. The capture answers the print dialog, and exactly one dialog and
    // one page are expected.
    PrintPlainWaybill(rows, nullptr);
    QCOMPARE(capture.dialogs(), 1);
    int pages = 0;
    QString error;
    *words = ReadPdfWords(capture.pdfPath(), TenthsOfMillimetre, &pages, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(pages, 1);
}

// The symbols zbarimg reads on the page rendered at 300 dpi.
QString decodeBarcodes(const QString &pdf)
{
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("page"));
    // With -singlefile, pdftoppm writes image plus ".png" with no page suffix, which is the name
    // zbarimg is given below.
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-gray"),
                                                  QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, image});
    QProcess zbarimg;
    // --raw prints only the decoded data, one symbol per line, and -q drops the summary, so the
    // output compares directly with the number.
    zbarimg.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), image + QStringLiteral(".png")});
    if (!zbarimg.waitForFinished(30000))
        return QStringLiteral("zbarimg (zbar-tools) did not run: ") + zbarimg.errorString();
    return QString::fromUtf8(zbarimg.readAllStandardOutput()).trimmed();
}

} // namespace

class TestPlainWaybill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void everyTextStaysInItsBox_data();
    void everyTextStaysInItsBox();
    void barcodeReadsAsTheNumber_data();
    void barcodeReadsAsTheNumber();
    void plainSaveStoresLikeTheFormSave();
    void asksForA5LandscapeWhateverThePrinterOffers();
};

void TestPlainWaybill::init()
{
    // This is set before every test because the printed page head and PlainWaybillLayout both read
    // the name from the application object.
    TheApp().m_CorpName = QStringLiteral("示范物流货运部");
}

void TestPlainWaybill::everyTextStaysInItsBox_data()
{
    QTest::addColumn<QList<WaybillRow>>("rows");

    QTest::newRow("one waybill") << QList<WaybillRow>{sampleRow()};
    WaybillRow longTexts = sampleRow();
    // These long values check that a text too wide for one line still lands wholly inside its own
    // box.
    longTexts[OrderField::ReceiverAddress] = QStringLiteral("四川省成都市武侯区人民南路四段二十七号商鼎国际大厦一号楼二单元十八层一八零八号室");
    longTexts[OrderField::Remarks] = QStringLiteral("易碎物品请轻拿轻放，不得倒置，不得重压，雨天注意防潮，到货后请先验货再签收，如有破损当场联系");
    longTexts[OrderField::GoodsName] = QStringLiteral("精密仪器配件及其包装材料");
    longTexts[OrderField::Receiver] = QStringLiteral("成都市武侯区某某贸易有限责任公司");
    // This guards the row data itself: the address must be exactly 40 characters long.
    QCOMPARE(longTexts.at(OrderField::ReceiverAddress).size(), 40);
    QTest::newRow("long texts") << QList<WaybillRow>{longTexts};
    QList<WaybillRow> many;
    // Nine identical rows put the same texts on the page many times, so each printed word may be
    // claimed by one box only.
    for (int i = 0; i < 9; ++i)
        many.append(sampleRow());
    QTest::newRow("nine goods rows") << many;
}

void TestPlainWaybill::everyTextStaysInItsBox()
{
    QFETCH(QList<WaybillRow>, rows);
    MessageRecorder messages;
    PdfPrintCapture capture(600, true, PdfPrintCapture::Page::ProgramPage);
    QList<PdfWord> words;
    printPlain(rows, capture, &words);
    QVERIFY(!QTest::currentTestFailed());

    const PlainWaybillPage page = PlainWaybillLayout(rows, TheApp().m_CorpName);
    QList<PdfWord> unplaced = words;
    for (const PlainText &text : page.captions + page.values) {
        if (text.text.isEmpty())
            continue;
        const QRectF box = inTenths(text.box);
        QString found;
        // The loop walks backwards so that takeAt keeps the lower indices valid, and it prepends
        // so the found words stay in list order. A word claimed here is gone for every later box.
        for (qsizetype i = unplaced.size() - 1; i >= 0; --i) {
            if (box.contains(unplaced.at(i).box.center()))
                found.prepend(unplaced.takeAt(i).text);
        }
        // Every word of the text inside the text's own box, none lost.
        QCOMPARE(found, withoutBlanks(text.text));
    }
    QStringList stray;
    for (const PdfWord &word : unplaced)
        stray << word.text;
    // Any word that no layout text claimed is printed in the failure message.
    QVERIFY2(unplaced.isEmpty(), qPrintable(stray.join(QLatin1Char(' '))));
    for (const PdfWord &word : words)
        QVERIFY2(word.box.height() >= 14, qPrintable(word.text)); // nothing shrunk below legibility
    QCOMPARE(messages.count(), 0);
}

void TestPlainWaybill::barcodeReadsAsTheNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("decoded");

    // An 18-digit clock number and a hand-made number with a slash and a hyphen must both decode
    // unchanged.
    QTest::newRow("numbered from the clock") << "202612312359590999" << "202612312359590999";
    QTest::newRow("numbered by hand") << "2026/001-07" << "2026/001-07";
    // Code 128 cannot carry Chinese: the number is printed as text only.
    QTest::newRow("Chinese number") << QStringLiteral("沪字一号") << QString();
}

void TestPlainWaybill::barcodeReadsAsTheNumber()
{
    QFETCH(QString, number);
    QFETCH(QString, decoded);
    MessageRecorder messages;
    PdfPrintCapture capture(600, true, PdfPrintCapture::Page::ProgramPage);
    QList<PdfWord> words;
    printPlain({sampleRow(number)}, capture, &words);
    QVERIFY(!QTest::currentTestFailed());
    // The Chinese number expects an empty decode, meaning no barcode was read on the page.
    QCOMPARE(decodeBarcodes(capture.pdfPath()), decoded);
    // The number as text too: in its head box and under the barcode.
    QCOMPARE(std::count_if(words.begin(), words.end(), [&number](const PdfWord &w) { return w.text == number; }), 2);
}

void TestPlainWaybill::plainSaveStoresLikeTheFormSave()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    PdfPrintCapture capture(600, true, PdfPrintCapture::Page::ProgramPage);
    WaybillEntryWindow dialog;
    // With this box unchecked, two rows are added before printing, and the plain print then stores
    // both of them.
    ControlOf<QCheckBox>(&dialog, SingleRecordCheck)->setChecked(false);
    for (const QString &goods : {QStringLiteral("日用百货"), QStringLiteral("五金配件")}) {
        SetBoxText(&dialog, ReceiverBox, QStringLiteral("甲收货"));
        SetBoxText(&dialog, GoodsNameBox, goods);
        QTest::mouseClick(ControlOf<QPushButton>(&dialog, AddButton), Qt::LeftButton);
    }
    QTest::mouseClick(ControlOf<QPushButton>(&dialog, PlainPrintButton), Qt::LeftButton);

    const QList<QStringList> orders =
        DepotRows(QStringLiteral("SELECT GGMC, SHR, WDATE FROM TX_Order ORDER BY ID"),
                  {QStringLiteral("GGMC"), QStringLiteral("SHR"), QStringLiteral("WDATE")});
    QCOMPARE(orders.size(), 2);
    // The goods added second has the lower ID, so the rows are stored last-added first. Both rows
    // carry one WDATE.
    QCOMPARE(orders.at(0).at(0), QStringLiteral("五金配件"));
    QCOMPARE(orders.at(1).at(0), QStringLiteral("日用百货"));
    QCOMPARE(orders.at(0).at(2), orders.at(1).at(2));
    // The saved rows must also leave the entry list.
    QVERIFY(EntryListOf(&dialog)->IsEmpty());
    QCOMPARE(messages.count(), 0);

    int pages = 0;
    QString error;
    QStringList texts;
    for (const PdfWord &word : ReadPdfWords(capture.pdfPath(), TenthsOfMillimetre, &pages, &error))
        texts << word.text;
    QVERIFY2(texts.contains(QStringLiteral("货物托运单")), qPrintable(texts.join(QLatin1Char(' '))));
    QVERIFY(texts.contains(QStringLiteral("五金配件")) && texts.contains(QStringLiteral("日用百货")));
    // This is the print job's title, as recorded in the PDF.
    QCOMPARE(PdfTitle(capture.pdfPath()), QStringLiteral("票据打印"));
}

// The dialog hands back the printer's own Letter paper; the job still goes
// out on A5 landscape, measured from the paper's corner.
void TestPlainWaybill::asksForA5LandscapeWhateverThePrinterOffers()
{
    MessageRecorder messages;
    PdfPrintCapture capture(600, true, PdfPrintCapture::Page::PrinterPaper);
    QList<PdfWord> words;
    printPlain({sampleRow()}, capture, &words);
    QVERIFY(!QTest::currentTestFailed());
    // 210 × 148 mm is A5 landscape, and the 0.5 mm margin allows for rounding in the PDF's page
    // size.
    const QSizeF size = PdfPageSizeMm(capture.pdfPath());
    QVERIFY2(qAbs(size.width() - 210) < 0.5 && qAbs(size.height() - 148) < 0.5,
             qPrintable(QStringLiteral("%1 × %2 mm").arg(size.width()).arg(size.height())));
    // The remark lands in its own box, as the layout measures it from the paper's corner.
    const QString remark = QStringLiteral("小心轻放");
    const auto printed = std::find_if(words.begin(), words.end(), [&](const PdfWord &w) { return w.text == remark; });
    QVERIFY(printed != words.end());
    bool inItsBox = false;
    // The layout is rebuilt for the same single row. The check passes if any value box holds the
    // remark's text and contains the printed word's centre.
    for (const PlainText &text : PlainWaybillLayout({sampleRow()}, TheApp().m_CorpName).values)
        inItsBox = inItsBox || (text.text == remark && inTenths(text.box).contains(printed->box.center()));
    QVERIFY2(inItsBox, qPrintable(DescribeWords(words)));
    QCOMPARE(messages.count(), 0);
}

TOVIX_TEST_MAIN(TestPlainWaybill)
#include "tst_PlainWaybill.moc"
