/*
 * Checks that GoodsListReport draws its pages straight from a ResultTable it is handed, with no
 * list or window behind it. Each page is drawn onto TextRecordingPage, an A4 paint device at 600
 * dpi whose engine keeps every drawn text in order and paints nothing. Tests then search that
 * recorded string for the title, the page label and the receivers. drawnPage fills a PreviewRecord
 * with the row count, page and page count, as the preview does, and calls the DrawPage.
 */
#include "GoodsListReport.h"
#include "GuiTestMain.h"
#include "ResultTable.h"
#include "TovixApp.h"

#include <QPaintEngine>
#include <QTest>

namespace {

constexpr int Dpi = 600;

// Keeps the texts painted, in their order, and paints nothing else.
class TextRecordingEngine : public QPaintEngine
{
public:
    TextRecordingEngine()
        : QPaintEngine(AllFeatures)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    // Texts are joined in drawing order with no separator, so the tests match substrings.
    void drawTextItem(const QPointF &, const QTextItem &item) override { texts += item.text(); }
    Type type() const override { return User; }

    QString texts;
};

// An A4 page at 600 dpi that records the texts drawn on it.
class TextRecordingPage : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &m_Engine; }
    QString Texts() const { return m_Engine.texts; }

protected:
    // Size example: 210 mm / 25.4 × 600 = 4960.6, which rounds to 4961 pixels wide; 297 mm gives
    // 7016 pixels high.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return qRound(210 / 25.4 * Dpi);
        case PdmHeight:
            return qRound(297 / 25.4 * Dpi);
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return Dpi;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        default:
            // Every other metric falls back to QPaintDevice's own answer.
            return QPaintDevice::metric(metric);
        }
    }

private:
    // Mutable because paintEngine is const but must hand out a writable engine.
    mutable TextRecordingEngine m_Engine;
};

// Receivers 收货人1号, 收货人2号, … in the goods list's nine columns.
ResultTable goodsRows(int rows)
{
    // Rows are appended with their 1-based number. Every row shares the same goods, amounts and
    // remarks, so counting the remarks text counts the rows drawn on a page.
    ResultTable result(ColumnTable(9));
    for (int row = 1; row <= rows; ++row)
        result.Append(row, {QStringLiteral("收货人%1号").arg(row), QStringLiteral("电器"), QStringLiteral("NO%1").arg(row),
                            QStringLiteral("3"), QStringLiteral("12.00"), QStringLiteral("现付"), QStringLiteral("0.00"),
                            QStringLiteral("5.00"), QStringLiteral("易碎")});
    return result;
}

// The texts of page page of pageCount as the preview draws it on the screen.
QString drawnPage(const DrawPage &draw, int rowCount, int page, int pageCount)
{
    PreviewRecord record;
    record.nRowCount = rowCount;
    record.nPageCount = pageCount;
    record.nPage = page;
    TextRecordingPage surface;
    // The DrawPage is called exactly as the preview would call it for this one page.
    draw(&surface, record);
    return surface.Texts();
}

} // namespace

// The report draws from a result held as a value: no list, no window.
class TestReportFromResult : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void eachPageShowsItsRowsOfTheResult_data();
    void eachPageShowsItsRowsOfTheResult();
    void drawsTheResultAsItWasHandedOver();
};

void TestReportFromResult::init()
{
    TheApp().m_CorpName = QStringLiteral("顺达货运");
}

void TestReportFromResult::eachPageShowsItsRowsOfTheResult_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addColumn<int>("pageCount");

    // A page holds 30 rows, so 65 rows split into rows 1–30, 31–60 and 61–65 on pages 1, 2 and 3.
    QTest::newRow("one row") << 1 << 1 << 1 << 1 << 1;
    QTest::newRow("a full page") << 30 << 1 << 1 << 30 << 1;
    QTest::newRow("65 rows, page 1") << 65 << 1 << 1 << 30 << 3;
    QTest::newRow("65 rows, page 2") << 65 << 2 << 31 << 60 << 3;
    QTest::newRow("65 rows, page 3") << 65 << 3 << 61 << 65 << 3;
}

void TestReportFromResult::eachPageShowsItsRowsOfTheResult()
{
    QFETCH(int, rows);
    QFETCH(int, page);
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(int, pageCount);
    const QString texts = drawnPage(GoodsListReport(nullptr, goodsRows(rows)), rows, page, pageCount);

    // The title, the company name set in init followed by the report name, is the first text
    // drawn.
    QVERIFY2(texts.startsWith(QStringLiteral("顺达货运货物清单")), qPrintable(texts.left(40)));
    QVERIFY2(texts.contains(QStringLiteral("第 %1 页/共 %2 页").arg(page).arg(pageCount)), qPrintable(texts));
    for (int row = 1; row <= rows; ++row) {
        const QString receiver = QStringLiteral("收货人%1号").arg(row);
        // Each receiver appears once on its own page and never on another. The trailing 号 keeps
        // 收货人1号 from matching inside 收货人10号.
        QVERIFY2(texts.count(receiver) == (row >= first && row <= last ? 1 : 0), qPrintable(receiver));
    }
    // One remarks text per drawn row; for example, 65 rows on page 3 give 65 − 61 + 1 = 5.
    QCOMPARE(texts.count(QStringLiteral("易碎")), last - first + 1);
}

// The drawing keeps its own copy: what happens to the window's result after
// the preview opened does not change the pages.
void TestReportFromResult::drawsTheResultAsItWasHandedOver()
{
    ResultTable result = goodsRows(2);
    const DrawPage draw = GoodsListReport(nullptr, result);
    // Editing and then clearing the caller's result after the DrawPage was built must not reach
    // the pages, and a copy of the DrawPage must draw the same rows.
    result.SetText(0, 0, QStringLiteral("改过的"));
    result.RemoveAllRows();
    const DrawPage copy = draw;

    for (const DrawPage &drawing : {draw, copy}) {
        const QString texts = drawnPage(drawing, 2, 1, 1);
        QVERIFY2(texts.contains(QStringLiteral("收货人1号")) && texts.contains(QStringLiteral("收货人2号")),
                 qPrintable(texts));
        QVERIFY(!texts.contains(QStringLiteral("改过的")));
    }
}

TOVIX_GUI_TEST_MAIN(TestReportFromResult)
#include "tst_ReportFromResult.moc"
