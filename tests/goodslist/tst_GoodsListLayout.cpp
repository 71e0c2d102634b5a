/*
 * Checks the goods-list layout arithmetic at 600 and 96 dpi. Millimetre positions are truncated to
 * whole pixels, row bands step by a truncated 8 mm, and fonts are rounded from points to device
 * pixels. Further tests cover the report texts, the 31-byte GB18030 cut of cell text, and the
 * fitting of cell text, which shrinks the font down to a minimum before cutting characters off the
 * end. Expected numbers come from 600/25.4 (about 23.62) or 96/25.4 (about 3.78) pixels per
 * millimetre.
 */
#include "CellTextFit.h"
#include "Gbk.h"
#include "GoodsListLayout.h"
#include "TestMain.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringEncoder>
#include <QTest>

class TestGoodsListLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableAtSixHundredDpi();
    void columnEdgesAddTruncatedWidths_data();
    void columnEdgesAddTruncatedWidths();
    void rowsStepInWholePixels_data();
    void rowsStepInWholePixels();
    void fontsInDevicePixels_data();
    void fontsInDevicePixels();
    void texts();
    void cellsCutBetweenCharacters_data();
    void cellsCutBetweenCharacters();
    void cellTextsShrinkBeforeTheyAreCut_data();
    void cellTextsShrinkBeforeTheyAreCut();
};

void TestGoodsListLayout::tableAtSixHundredDpi()
{
    // 23.62 pixels a millimetre: the top line at 30 mm, the first row at 38 mm.
    QCOMPARE(MmToPixels(30, 600), 708);
    // 38 mm is 897.64 pixels and 5 mm is 118.1, each truncated.
    QCOMPARE(RowBands(1, 600).first().top, 897);
    QCOMPARE(ColumnEdges(600).first(), 118);
    // 4842 is 205 mm (4842.5) truncated.
    QCOMPARE(ColumnEdges(600).last(), 4842);
}

// The expected edges start at 5 mm and 30 mm, truncated. Each later edge but the last adds its own
// width truncated on its own, so 708 + 590 (25 mm is 590.55) gives 1298, where 55 mm would
// truncate to 1299. The last edge equals 205 mm truncated in both rows: 4842 and 774.
void TestGoodsListLayout::columnEdgesAddTruncatedWidths_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QList<int>>("edges");
    // 30 mm truncated, then each edge the previous plus the width truncated.
    QTest::newRow("600") << 600 << QList<int>{118, 708, 1298, 1794, 2148, 2620, 3092, 3564, 4036, 4842};
    QTest::newRow("96") << 96 << QList<int>{18, 113, 207, 286, 342, 417, 492, 567, 642, 774};
}

void TestGoodsListLayout::columnEdgesAddTruncatedWidths()
{
    QFETCH(int, dpi);
    QFETCH(QList<int>, edges);
    QCOMPARE(ColumnEdges(dpi), edges);
}

// The first band runs from 38 mm to 46 mm, each truncated: 897 to 1086 at 600 dpi, 143 to 173 at
// 96. Each later band sits 8 mm truncated lower, 188 pixels at 600 and 30 at 96, so the 29 steps
// down to the thirtieth row add 5452 or 870.
void TestGoodsListLayout::rowsStepInWholePixels_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("firstBottom");
    QTest::addColumn<int>("thirtiethTop");
    QTest::addColumn<int>("thirtiethBottom");
    // Each 8-mm step is truncated onto a whole-pixel edge: 188 pixels at 600 dpi.
    QTest::newRow("600") << 600 << 1086 << 897 + 29 * 188 << 1086 + 29 * 188;
    QTest::newRow("96") << 96 << 173 << 143 + 29 * 30 << 173 + 29 * 30;
}

void TestGoodsListLayout::rowsStepInWholePixels()
{
    QFETCH(int, dpi);
    QFETCH(int, firstBottom);
    QFETCH(int, thirtiethTop);
    QFETCH(int, thirtiethBottom);
    const QList<RowBand> bands = RowBands(30, dpi);
    QCOMPARE(bands.size(), 30);
    QCOMPARE(bands.first().bottom, firstBottom);
    QCOMPARE(bands.last().top, thirtiethTop);
    QCOMPARE(bands.last().bottom, thirtiethBottom);
    // Zero rows give no bands at all.
    QVERIFY(RowBands(0, dpi).isEmpty());
}

// Pixels are points × dpi / 72 rounded to the nearest whole: 26 × 96 / 72 = 34.67 gives 35, 26 ×
// 600 / 72 = 216.67 gives 217, and 12 × 96 / 72 is exactly 16.
void TestGoodsListLayout::fontsInDevicePixels_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("pixels");
    QTest::newRow("title at 96") << 26 << 96 << 35;
    QTest::newRow("body at 96") << 12 << 96 << 16;
    QTest::newRow("title at 600") << 26 << 600 << 217;
    QTest::newRow("half rounds up") << 3 << 84 << 4; // 3.5
}

void TestGoodsListLayout::fontsInDevicePixels()
{
    QFETCH(int, points);
    QFETCH(int, dpi);
    QFETCH(int, pixels);
    QCOMPARE(FontPixels(points, dpi), pixels);
}

// The title appends a fixed suffix to the company name and is the suffix alone for an empty name.
// The headings are those of ReportColumns in order, joined with |.
void TestGoodsListLayout::texts()
{
    QCOMPARE(ReportTitle(QStringLiteral("顺达货运")), QStringLiteral("顺达货运货物清单"));
    QCOMPARE(ReportTitle(QString()), QStringLiteral("货物清单"));
    QCOMPARE(PageText(2, 3), QStringLiteral("第 2 页/共 3 页"));
    QStringList headings;
    for (const ReportColumn &column : ReportColumns())
        headings << column.heading;
    QCOMPARE(headings.join(QLatin1Char('|')),
             QStringLiteral("单位/姓名|规格/名称|编号|件数|运费|付费方式|代收|垫付|备注"));
}

// These rows imply a ReportCellBytes of 31. Chinese characters take two GB18030 bytes, so 15 fit
// in 30 bytes and a sixteenth would make 32. Seven ASCII bytes plus six four-byte characters make
// 31, and seven four-byte characters make 28.
void TestGoodsListLayout::cellsCutBetweenCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("printed");
    const QString forty = QString(40, QChar(0x8D27)); // 货
    const QString emoji = QString::fromUtf8("\xF0\x9F\x93\xA6");  // 4 bytes in GB18030
    const QString rareHan = QString::fromUtf8("\xF0\xA0\x80\x80"); // U+20000, 4 bytes
    QTest::newRow("40 Chinese characters keep 15") << forty << forty.left(15);
    QTest::newRow("31 ASCII bytes stay") << QString(31, QLatin1Char('a')) << QString(31, QLatin1Char('a'));
    QTest::newRow("32 ASCII bytes lose one") << QString(32, QLatin1Char('a')) << QString(31, QLatin1Char('a'));
    // One ASCII byte leaves room for 15 two-byte characters (31 bytes); the sixteenth is dropped
    // whole rather than split.
    QTest::newRow("a character never split")
        << QStringLiteral("a") + forty << QStringLiteral("a") + forty.left(15);
    QTest::newRow("emoji count four") << QString(7, QLatin1Char('b')) + emoji.repeated(7)
                                      << QString(7, QLatin1Char('b')) + emoji.repeated(6);
    QTest::newRow("rare Han count four") << rareHan.repeated(8) << rareHan.repeated(7);
    QTest::newRow("short text unchanged") << QStringLiteral("北京") << QStringLiteral("北京");
}

// The cut text must equal the expected prefix. It must also encode to at most ReportCellBytes
// bytes, which a separate GB18030 encoder checks.
void TestGoodsListLayout::cellsCutBetweenCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, printed);
    QCOMPARE(LeftGb18030Bytes(text, ReportCellBytes), printed);
    QVERIFY(QByteArray(QStringEncoder("GB18030").encode(printed)).size() <= ReportCellBytes);
}

// The size column names the pixel size the fit chose: body for the 100-pixel start, minimum for
// the 50-pixel floor, between for anything in between.
void TestGoodsListLayout::cellTextsShrinkBeforeTheyAreCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawn");
    QTest::addColumn<QString>("size");
    QTest::newRow("fits") << QStringLiteral("北京") << QStringLiteral("北京") << QStringLiteral("body");
    QTest::newRow("shrinks whole") << QStringLiteral("上海浦东新区顺丰电器") << QStringLiteral("上海浦东新区顺丰电器")
                                   << QStringLiteral("between");
    // At 50 pixels the 15-character name is wider than the 555-pixel cell, so characters are
    // dropped from the end. If each character is about as wide as the pixel size, 11 remain at
    // about 550 pixels.
    QTest::newRow("cut at the end") << QStringLiteral("上海浦东新区顺丰电器商行分公司")
                                    << QStringLiteral("上海浦东新区顺丰电器商") << QStringLiteral("minimum");
}

// A 23.5 mm name cell at 600 dpi: 12 points are 100 pixels, 6 points 50.
void TestGoodsListLayout::cellTextsShrinkBeforeTheyAreCut()
{
    QFETCH(QString, text);
    QFETCH(QString, drawn);
    QFETCH(QString, size);
    // The 1 × 1 image only supplies a 600-dpi device for the font metrics; dots per metre is dpi /
    // 0.0254.
    QImage page(1, 1, QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(600 / 0.0254));
    page.setDotsPerMeterY(qRound(600 / 0.0254));
    QFont body(QStringLiteral("Noto Serif CJK SC"));
    body.setPixelSize(100);
    // 23.5 mm at 600 dpi is 555.1 pixels, truncated to 555.
    const int width = MmToPixels(23.5, 600);
    const FittedCellText fitted = FitCellText(text, body, 50, width, &page);
    const int pixels = fitted.font.pixelSize();
    QCOMPARE(fitted.text, drawn);
    QCOMPARE(size, pixels == 100  ? QStringLiteral("body")
                   : pixels == 50 ? QStringLiteral("minimum")
                                  : QStringLiteral("between"));
    QVERIFY(QFontMetricsF(fitted.font, &page).horizontalAdvance(fitted.text) <= width);
    // Never smaller than it must be.
    QFont larger = fitted.font;
    larger.setPixelSize(pixels + 1);
    // Only shrunk fonts are checked this way. The check measures the whole original text, so in
    // the cut case it shows that even 51 pixels cannot fit the full name.
    if (pixels < 100)
        QVERIFY(QFontMetricsF(larger, &page).horizontalAdvance(text) > width);
}

TOVIX_TEST_MAIN(TestGoodsListLayout)
#include "tst_GoodsListLayout.moc"
