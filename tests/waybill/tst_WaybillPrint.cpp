/*
 * Checks the printed waybill form. WaybillPrintLayout turns a list of rows into texts at fixed
 * form positions, and WaybillPrintFont sizes the lines. PrintWaybillForm, or a save in the entry
 * window, sends the page through whatever print dialog handler PdfPrintCapture or a test has
 * installed. The PDF is read back with ReadPdfWords, and each expected text must sit at its point
 * within Tolerance, with nothing else on the page. Goods lines follow list order, newest first,
 * from y 130 down in 30-unit steps. The head and foot come from the last row in the list, the one
 * entered first.
 */
#include "ControlInput.h"
#include "ControlOf.h"
#include "MessageRecorder.h"
#include "PdfCapture.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "TovixApp.h"
#include "WaybillEntryForm.h"
#include "WaybillEntryWindow.h"
#include "WaybillPrinter.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using enum WaybillEntryForm::Id;

namespace {

// The form's own resolution: with the default settings the printout is the
// form's device units unchanged.
constexpr int Resolution = 180;
// pdftotext reports boxes in points, with the font's ascent above the
// baseline: allow a little more than a point's rounding.
constexpr double Tolerance = 2.5;

// Fields are in the order enter fills them. payment is the id of the radio to click: 0 leaves both
// radios unchecked and skips the goods amount.
struct Waybill {
    QString number, destination, receiver, receiverPhone, address, goodsName, pieces, weight, payMethod, freight,
        insured;
    int payment; // 0, CollectRadio 代收 or AdvanceRadio 垫付
    QString goodsAmount, sender, senderPhone, remarks;
};

void enter(WaybillEntryWindow *dialog, const Waybill &w)
{
    SetFieldText(dialog, NumberEdit, w.number);
    SetBoxText(dialog, DestinationBox, w.destination);
    SetBoxText(dialog, ReceiverBox, w.receiver);
    SetBoxText(dialog, ReceiverPhoneBox, w.receiverPhone);
    SetFieldText(dialog, AddressEdit, w.address);
    SetBoxText(dialog, GoodsNameBox, w.goodsName);
    SetFieldText(dialog, PiecesEdit, w.pieces);
    SetFieldText(dialog, WeightEdit, w.weight);
    SetBoxText(dialog, PayMethodBox, w.payMethod);
    SetFieldText(dialog, FreightEdit, w.freight);
    SetFieldText(dialog, InsuredEdit, w.insured);
    if (w.payment != 0) {
        // ControlOf takes the radio's id straight from payment.
        QTest::mouseClick(ControlOf<QRadioButton>(dialog, w.payment), Qt::LeftButton);
        SetFieldText(dialog, GoodsAmountEdit, w.goodsAmount);
    }
    SetBoxText(dialog, SenderBox, w.sender);
    SetBoxText(dialog, SenderPhoneBox, w.senderPhone);
    SetFieldText(dialog, RemarksEdit, w.remarks);
    // Add moves the typed waybill into the list; the number for the next row comes from the next
    // enter call.
    QTest::mouseClick(ControlOf<QPushButton>(dialog, AddButton), Qt::LeftButton);
}

// Every non-empty text printed with its top-left corner at its point, and
// nothing else on the page.
void verifyPage(const QString &pdf, const QList<PrintedText> &expected)
{
    int pages = 0;
    QString error;
    const QList<PdfWord> words = ReadPdfWords(pdf, Resolution, &pages, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(pages, 1);
    int printed = 0;
    for (const PrintedText &item : expected) {
        // Empty texts are skipped and not counted, so a blank cell passes only if nothing is
        // printed there; the count check below enforces that.
        if (item.text.isEmpty())
            continue;
        ++printed;
        const bool found = std::any_of(words.begin(), words.end(), [&item](const PdfWord &word) {
            return word.text == item.text && qAbs(word.box.left() - item.position.x()) <= Tolerance
                   && qAbs(word.box.top() - item.position.y()) <= Tolerance;
        });
        QVERIFY2(found, qPrintable(QStringLiteral("%1 not at (%2, %3); page: %4")
                                       .arg(item.text)
                                       .arg(item.position.x())
                                       .arg(item.position.y())
                                       .arg(DescribeWords(words))));
    }
    // Equal counts mean no extra word on the page and no expected text split into several words.
    QVERIFY2(words.size() == printed, qPrintable(DescribeWords(words)));
    // Every word must be between 26 and 34 units high, around the 30-unit line at Resolution.
    for (const PdfWord &word : words)
        QVERIFY2(word.box.height() > 26 && word.box.height() < 34, qPrintable(DescribeWords({word})));
}

QList<PrintedText> at(int x, int y, const QString &text)
{
    return {{QPoint(x, y), text}};
}

// One goods line: goods name, pieces, weight, freight, insured, payment method,
// deducted freight, advanced payment.
QList<PrintedText> goodsLine(int y, const QStringList &texts)
{
    // Left edges of the eight columns in form units. texts must hold exactly eight entries, since
    // at(i) is read for each one.
    const int xs[] = {20, 220, 370, 490, 630, 790, 890, 1020};
    QList<PrintedText> line;
    for (int i = 0; i < 8; ++i)
        line.append({QPoint(xs[i], y), texts.at(i)});
    return line;
}

WaybillRow oneRow(const QString &payMethod, const QString &collected, const QString &remarks)
{
    // Order: date, number, issuer, destination, receiver, phone, address, goods name, pieces,
    // weight, payment method, freight 12.00, insured, collected amount, a further 0.00, sender,
    // sender phone, remarks.
    return {"2026-01-02", "202601020930001", "李开票", "上海", "周收", "137", "南京路", "食品饮料", "9件", "9公斤", payMethod,
            "12.00", "0.00", collected, "0.00", "吴发", "135", remarks};
}

} // namespace

class TestWaybillPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void layoutTakesHeadAndFootFromTheFirstRow();
    void deductedFreightOnlyForDeductedPayment_data();
    void deductedFreightOnlyForDeductedPayment();
    void fontLinesAreThirtyUnitsHigh();
    void savePrintsEveryValueInPlace();
    void printsOneRowWithEmptyCells();
    void cancelledDialogPrintsNothing();
    void failedJobPrintsNothingAndSaysNothing();
};

void TestWaybillPrint::init()
{
    TheApp().m_CurrentUser = QStringLiteral("李开票");
}

void TestWaybillPrint::layoutTakesHeadAndFootFromTheFirstRow()
{
    // newer stands first in the list, as the newest row does; first, entered earlier, is last.
    WaybillRow newer = oneRow(QStringLiteral("现付"), QStringLiteral("9.00"), QStringLiteral("新"));
    newer[OrderField::Destination] = QStringLiteral("广州");
    newer[OrderField::GoodsName] = QStringLiteral("电子产品");
    const WaybillRow first = oneRow(QStringLiteral("代扣"), QStringLiteral("100.05"), QStringLiteral("旧"));
    const QList<PrintedText> page = WaybillPrintLayout({newer, first});

    const auto textAt = [&page](int x, int y) {
        QStringList texts;
        for (const PrintedText &item : page) {
            if (item.position == QPoint(x, y))
                texts << item.text;
        }
        return texts.join(QLatin1Char('|'));
    };
    // The head's destination 上海 comes from the last row, not from newer's 广州.
    QCOMPARE(textAt(50, 7), QStringLiteral("上海"));
    QCOMPARE(textAt(200, 363), QStringLiteral("旧"));
    // 100.05 written out in words at (200,326), taken from the last row's collected amount, with
    // the figure at (890,326).
    QCOMPARE(textAt(200, 326), QStringLiteral("壹佰圆零角伍分"));
    QCOMPARE(textAt(890, 326), QStringLiteral("100.05"));
    QCOMPARE(textAt(20, 130), QStringLiteral("电子产品"));
    QCOMPARE(textAt(20, 160), QStringLiteral("食品饮料"));
    // Deducted freight column: newer's 现付 gives 0.00, and first's 代扣 gives its freight of 12.00.
    QCOMPARE(textAt(890, 130), QStringLiteral("0.00"));
    QCOMPARE(textAt(890, 160), QStringLiteral("12.00"));
    // 12 head and foot values, 8 per goods line.
    QCOMPARE(page.size(), 12 + 2 * 8);
    // An empty list lays out nothing, not even the head.
    QVERIFY(WaybillPrintLayout({}).isEmpty());
}

void TestWaybillPrint::deductedFreightOnlyForDeductedPayment_data()
{
    QTest::addColumn<QString>("payMethod");
    QTest::addColumn<QString>("deducted");

    QTest::newRow("代扣") << QStringLiteral("代扣") << "12.00";
    QTest::newRow("现付") << QStringLiteral("现付") << "0.00";
    // Only the exact text 代扣 counts: a trailing blank or an empty method gives 0.00.
    QTest::newRow("代扣 with a blank") << QStringLiteral("代扣 ") << "0.00";
    QTest::newRow("empty") << QString() << "0.00";
}

void TestWaybillPrint::deductedFreightOnlyForDeductedPayment()
{
    QFETCH(QString, payMethod);
    QFETCH(QString, deducted);
    const QList<PrintedText> page = WaybillPrintLayout({oneRow(payMethod, QStringLiteral("0.00"), QString())});
    QStringList atRule;
    QStringList atFreight;
    for (const PrintedText &item : page) {
        if (item.position == QPoint(890, 130))
            atRule << item.text;
        if (item.position == QPoint(490, 130))
            atFreight << item.text;
    }
    QCOMPARE(atRule, QStringList{deducted});
    // The freight column shows 12.00 whatever the payment method.
    QCOMPARE(atFreight, QStringList{QStringLiteral("12.00")});
}

void TestWaybillPrint::fontLinesAreThirtyUnitsHigh()
{
    // Height is measured on each printer device, so the font must keep a line at 28 to 30 units at
    // every resolution.
    for (int dpi : {300, 600, 1200}) {
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setResolution(dpi);
        const QFont font = WaybillPrintFont(&printer);
        const int height = QFontMetrics(font, &printer).height();
        QVERIFY2(height <= 30 && height >= 28, qPrintable(QString::number(height)));
    }
}

// The values are written so that pdftotext reads them back whole: it loses
// digits that run into Latin letters in the CJK font ("15kg"), though they
// are printed.
void TestWaybillPrint::savePrintsEveryValueInPlace()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    PdfPrintCapture capture(Resolution);
    WaybillEntryWindow dialog;
    // Unchecked so that Add keeps all three rows in the list.
    ControlOf<QCheckBox>(&dialog, SingleRecordCheck)->setChecked(false);
    // Manual numbering lets enter type WB-A, WB-B and WB-C into the number field.
    QTest::mouseClick(ControlOf<QCheckBox>(&dialog, ManualNumberCheck), Qt::LeftButton);
    ControlOf<QDateEdit>(&dialog, DateEdit)->setDate(QDate(2026, 5, 4));

    enter(&dialog, {"WB-A", "成都", "赵收货", "13511112222", "人民路8号", "服装鞋帽", "2件", "15公斤", "代扣", "35.00",
                    "500.00", CollectRadio, "1234.50", "钱发货", "13633334444", "小心轻放"});
    enter(&dialog, {"WB-B", "西安", "孙收货", "13700000000", "东大街", "电子产品", "1件", "3公斤", "现付", "20.00",
                    "0.00", AdvanceRadio, "88.00", "周发货", "13800000000", "加急"});
    enter(&dialog, {"WB-C", "重庆", "吴收货", "13900000000", "解放碑", "五金配件", "4件", "40公斤", "提付", "60.00",
                    "100.00", 0, QString(), "郑发货", "13000000000", "无"});
    QTest::mouseClick(ControlOf<QPushButton>(&dialog, SaveButton), Qt::LeftButton);
    QCOMPARE(messages.count(), 0);
    // One save opens one dialog for all three rows.
    QCOMPARE(capture.dialogs(), 1);
    QVERIFY(QFile::exists(capture.pdfPath()));
    QCOMPARE(PdfTitle(capture.pdfPath()), QStringLiteral("票据打印"));

    QList<PrintedText> expected;
    // Head from WB-A, the first entered: destination, number, the date set above, receiver, phone
    // and address.
    expected << at(50, 7, "成都") << at(500, 7, "WB-A") << at(870, 7, "2026-05-04") << at(200, 45, "赵收货")
             << at(530, 45, "13511112222") << at(900, 45, "人民路8号");
    // Newest first: WB-C at 130, WB-B at 160, WB-A at 190. WB-C had no payment radio, so both of
    // its amounts are 0.00. Only WB-A's 代扣 shows its freight, 35.00, as deducted.
    expected << goodsLine(130, {"五金配件", "4件", "40公斤", "60.00", "100.00", "提付", "0.00", "0.00"});
    expected << goodsLine(160, {"电子产品", "1件", "3公斤", "20.00", "0.00", "现付", "0.00", "88.00"});
    expected << goodsLine(190, {"服装鞋帽", "2件", "15公斤", "35.00", "500.00", "代扣", "35.00", "0.00"});
    // Foot from WB-A: sender, sender phone, the issuer set in init, 1234.50 in words and figures,
    // and the remarks.
    expected << at(200, 287, "钱发货") << at(550, 287, "13633334444") << at(890, 287, "李开票")
             << at(200, 326, "壹仟贰佰叁拾肆圆伍角零分") << at(890, 326, "1234.50") << at(200, 363, "小心轻放");
    verifyPage(capture.pdfPath(), expected);
}

void TestWaybillPrint::printsOneRowWithEmptyCells()
{
    MessageRecorder messages;
    PdfPrintCapture capture(Resolution);
    WaybillRow row = oneRow(QStringLiteral("现付"), QStringLiteral("0.00"), QString());
    // The cleared pieces cell is expected as an empty text, which verifyPage reads as "nothing
    // printed here".
    row[OrderField::Pieces].clear();
    // Called directly with no parent window, without going through a save.
    PrintWaybillForm({row}, nullptr);
    QCOMPARE(capture.dialogs(), 1);

    QList<PrintedText> expected;
    expected << at(50, 7, "上海") << at(500, 7, "202601020930001") << at(870, 7, "2026-01-02") << at(200, 45, "周收")
             << at(530, 45, "137") << at(900, 45, "南京路");
    expected << goodsLine(130, {"食品饮料", "", "9公斤", "12.00", "0.00", "现付", "0.00", "0.00"});
    expected << at(200, 287, "吴发") << at(550, 287, "135") << at(890, 287, "李开票")
             << at(200, 326, "零角零分") << at(890, 326, "0.00");
    verifyPage(capture.pdfPath(), expected);
    QCOMPARE(messages.count(), 0);
}

void TestWaybillPrint::cancelledDialogPrintsNothing()
{
    MessageRecorder messages;
    // With false the dialog is still counted, but no PDF is written, as the checks below expect.
    PdfPrintCapture capture(Resolution, false);
    PrintWaybillForm({oneRow(QStringLiteral("现付"), QStringLiteral("1.00"), QString())}, nullptr);
    QCOMPARE(capture.dialogs(), 1);
    QVERIFY(!QFile::exists(capture.pdfPath()));
    QCOMPARE(messages.count(), 0);
}

void TestWaybillPrint::failedJobPrintsNothingAndSaysNothing()
{
    MessageRecorder messages;
    int dialogs = 0;
    // The handler accepts the dialog but points the PDF into a folder that does not exist, so the
    // print job itself fails.
    const PrintDialogHandler previous = SetPrintDialogHandler([&dialogs](QPrinter &printer, QWidget *) {
        ++dialogs;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("/nonexistent-folder/waybill.pdf"));
        return true;
    });
    PrintWaybillForm({oneRow(QStringLiteral("现付"), QStringLiteral("1.00"), QString())}, nullptr);
    // Restored before any check, because a failing QCOMPARE returns early and would leave this
    // handler installed.
    SetPrintDialogHandler(previous);
    QCOMPARE(dialogs, 1);
    QVERIFY(!QFile::exists(QStringLiteral("/nonexistent-folder/waybill.pdf")));
    QCOMPARE(messages.count(), 0);
}

TOVIX_TEST_MAIN(TestWaybillPrint)
#include "tst_WaybillPrint.moc"
