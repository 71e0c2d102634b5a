/*
 * Data-driven Qt tests of the pure helpers behind the print preview: splitting rows into pages,
 * choosing the printed page span, enabling the navigation buttons, reading a typed page number,
 * sizing the sheet on screen and turning wheel notches into scroll lines. Each test slot reads the
 * rows its matching _data slot adds, so the expected numbers below are the whole specification
 * these helpers are held to. Nothing here opens a window, and no test depends on another test's
 * state.
 */
#include "PageNumberText.h"
#include "PageViewGeometry.h"
#include "PreviewPaging.h"
#include "TestMain.h"

#include <QTest>

class TestPreviewPaging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesOfRows_data();
    void pagesOfRows();
    void printedPagesOfTheChosenRange_data();
    void printedPagesOfTheChosenRange();
    void buttonsFollowThePage_data();
    void buttonsFollowThePage();
    void typedPageNumbers_data();
    void typedPageNumbers();
    void sheetAtScreenResolution_data();
    void sheetAtScreenResolution();
    void scrollMaximumNeverBelowZero();
    void wheelStepFromLinesPerNotch_data();
    void wheelStepFromLinesPerNotch();
    void wheelKeepsTheRemainder();
};

// Rows of 30 per page: 31 rows give two pages with one row on the second, and 65 give three with 5
// on the last (65 - 60).
void TestPreviewPaging::pagesOfRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("rowsOnLastPage");
    QTest::newRow("none") << 0 << 0 << 0;
    QTest::newRow("1") << 1 << 1 << 1;
    QTest::newRow("30") << 30 << 1 << 30;
    QTest::newRow("31") << 31 << 2 << 1;
    QTest::newRow("60") << 60 << 2 << 30;
    QTest::newRow("61") << 61 << 3 << 1;
    QTest::newRow("65") << 65 << 3 << 5;
}

// For every non-empty case it also checks that the last page starts at row 30 × (pages - 1), and
// that asking for the page after the last yields no rows rather than a negative or leftover count.
void TestPreviewPaging::pagesOfRows()
{
    QFETCH(int, rows);
    QFETCH(int, pages);
    QFETCH(int, rowsOnLastPage);
    QCOMPARE(PageCount(rows), pages);
    // Zero rows give zero pages, and no page-specific call is made for them.
    if (pages > 0) {
        QCOMPARE(RowsOnPage(pages, rows), rowsOnLastPage);
        QCOMPARE(FirstRowOfPage(pages), 30 * (pages - 1));
        QCOMPARE(RowsOnPage(pages + 1, rows), 0);
    }
}

// A from and to of 0, 0 selects every page; to is clipped to the page count, while a start past
// the last page stays as typed and gives an empty span (4 to 3).
void TestPreviewPaging::printedPagesOfTheChosenRange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");

    QTest::newRow("every page") << 0 << 0 << 3 << 1 << 3;
    QTest::newRow("one page") << 2 << 2 << 3 << 2 << 2;
    QTest::newRow("past the last page") << 2 << 9 << 3 << 2 << 3;
    QTest::newRow("starting after the last page") << 4 << 6 << 3 << 4 << 3;
    // A range that ends before it starts comes back as the single page it starts on, here 3 to 3.
    QTest::newRow("ending before it starts") << 3 << 1 << 3 << 3 << 3;
}

void TestPreviewPaging::printedPagesOfTheChosenRange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, pageCount);
    QFETCH(int, first);
    QFETCH(int, last);
    // PageSpan is compared as a whole, so both ends must match.
    QCOMPARE(PrintedPages(from, to, pageCount), (PageSpan{first, last}));
}

// The four flags follow the order first, previous, next, last: the first two go off on page 1 and
// the last two on the last page, and going to a page needs more than one page.
void TestPreviewPaging::buttonsFollowThePage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<PageButtons>("buttons");
    QTest::addColumn<bool>("goTo");
    QTest::newRow("one page") << 1 << 1 << PageButtons{false, false, false, false} << false;
    QTest::newRow("first of two") << 1 << 2 << PageButtons{false, false, true, true} << true;
    QTest::newRow("last of two") << 2 << 2 << PageButtons{true, true, false, false} << true;
    QTest::newRow("middle of three") << 2 << 3 << PageButtons{true, true, true, true} << true;
    QTest::newRow("last of three") << 3 << 3 << PageButtons{true, true, false, false} << true;
}

void TestPreviewPaging::buttonsFollowThePage()
{
    QFETCH(int, page);
    QFETCH(int, pageCount);
    QFETCH(PageButtons, buttons);
    QFETCH(bool, goTo);
    // QVERIFY with == is used because PageButtons is compared as a struct, with no QCOMPARE
    // printing for it.
    QVERIFY(ButtonsForPage(page, pageCount) == buttons);
    QCOMPARE(CanGoToPage(pageCount), goTo);
}

// Plain ASCII digits with optional blanks and sign count as a number; only 1 to 999999 is in
// range, yet every number is still clamped to the pages, by its sign once it is too big for an
// integer.
void TestPreviewPaging::typedPageNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<bool>("inRange");
    QTest::addColumn<int>("pageOfThree");
    QTest::newRow("2") << "2" << true << true << 2;
    QTest::newRow("blanks around") << " 3 " << true << true << 3;
    QTest::newRow("above the count") << "999999" << true << true << 3;
    QTest::newRow("0") << "0" << true << false << 1;
    QTest::newRow("negative") << "-5" << true << false << 1;
    QTest::newRow("above 999999") << "1000000" << true << false << 3;
    QTest::newRow("beyond any integer") << "99999999999999999999999" << true << false << 3;
    QTest::newRow("below any integer") << "-99999999999999999999999" << true << false << 1;
    // 4294967298 is 2^32 + 2; a reading that wrapped at 32 bits would give page 2, while the clamp
    // must give the last page, 3.
    QTest::newRow("2^32 + 2 does not wrap to 2") << "4294967298" << true << false << 3;
    QTest::newRow("letters") << "abc" << false << false << 0;
    QTest::newRow("digits then letters") << "2a" << false << false << 0;
    QTest::newRow("empty") << "" << false << false << 0;
    // Full-width digits, trailing letters and the empty text are not numbers at all, so no clamp
    // is checked for them.
    QTest::newRow("full-width digits") << "３" << false << false << 0;
}

void TestPreviewPaging::typedPageNumbers()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(bool, inRange);
    QFETCH(int, pageOfThree);
    const PageNumberText typed = ReadPageNumber(text);
    QCOMPARE(typed.isNumber, isNumber);
    QCOMPARE(typed.inRange, inRange);
    // Clamping to three pages: 0 and negatives go to page 1, anything above 3 goes to 3.
    if (isNumber)
        QCOMPARE(ClampPage(typed.value, 3), pageOfThree);
}

// The sheet's origin is half an inch in both directions (48 at 96 dpi, 60 at 120), and the scroll
// extent is the image plus that margin on both sides: 793 + 2 × 48 = 889 and 1122 + 2 × 48 = 1218.
void TestPreviewPaging::sheetAtScreenResolution_data()
{
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<QSize>("extent");
    QTest::newRow("96") << 96 << QSize(793, 1122) << QPoint(48, 48) << QSize(889, 1218);
    QTest::newRow("120") << 120 << QSize(992, 1403) << QPoint(60, 60) << QSize(1112, 1523);
}

void TestPreviewPaging::sheetAtScreenResolution()
{
    QFETCH(int, dpi);
    QFETCH(QSize, image);
    QFETCH(QPoint, origin);
    QFETCH(QSize, extent);
    QCOMPARE(PageImageSize(dpi, dpi), image);
    QCOMPARE(PageImageOrigin(dpi, dpi), origin);
    QCOMPARE(ScrollExtent(dpi, dpi), extent);
}

// The maximum is the extent less the viewport, 1218 - 600 = 618, and it stops at 0 when the
// viewport is as large as the sheet or larger.
void TestPreviewPaging::scrollMaximumNeverBelowZero()
{
    QCOMPARE(ScrollMaximum(1218, 600), 618);
    QCOMPARE(ScrollMaximum(1218, 1218), 0);
    QCOMPARE(ScrollMaximum(1218, 2000), 0);
}

// One notch is 120 wheel units, divided by the lines per notch and truncated: 120 / 7 = 17; 0, the
// screen-per-notch value 0xFFFFFFFF and anything above 120 lines give a step of 0.
void TestPreviewPaging::wheelStepFromLinesPerNotch_data()
{
    QTest::addColumn<unsigned>("lines");
    QTest::addColumn<int>("step");
    QTest::newRow("3 lines") << 3u << 40;
    QTest::newRow("1 line") << 1u << 120;
    QTest::newRow("7 lines, truncated") << 7u << 17;
    QTest::newRow("120 lines") << 120u << 1;
    QTest::newRow("off") << 0u << 0;
    QTest::newRow("a screen per notch") << 0xFFFFFFFFu << 0;
    QTest::newRow("121 lines") << 121u << 0;
}

void TestPreviewPaging::wheelStepFromLinesPerNotch()
{
    QFETCH(unsigned, lines);
    QFETCH(int, step);
    QCOMPARE(WheelStep(lines), step);
}

// Wheel units that don't fill a step are kept in accumulated for the next event: 30 + 30 = 60
// gives one line of 40 and leaves 20; then 20 - 120 = -100 gives -2 lines and leaves -20,
// truncating toward zero; a step of 0 scrolls nothing and leaves the remainder untouched.
void TestPreviewPaging::wheelKeepsTheRemainder()
{
    int accumulated = 0;
    QCOMPARE(WheelLines(40, 120, &accumulated), 3);
    QCOMPARE(accumulated, 0);
    QCOMPARE(WheelLines(40, 30, &accumulated), 0);
    QCOMPARE(WheelLines(40, 30, &accumulated), 1);
    QCOMPARE(accumulated, 20);
    QCOMPARE(WheelLines(40, -120, &accumulated), -2);
    QCOMPARE(accumulated, -20);
    QCOMPARE(WheelLines(0, 120, &accumulated), 0);
    QCOMPARE(accumulated, -20);
}

// The .moc include is needed because the Q_OBJECT test class is declared in this .cpp file.
TOVIX_TEST_MAIN(TestPreviewPaging)
#include "tst_PreviewPaging.moc"
