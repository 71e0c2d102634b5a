/*
 * Checks reprinting from the maintenance window. A waybill issued through the entry window is
 * found again by destination and saved day, and its form print must give the same words at the
 * same places as the original print. Plain print must give a one-page document with a title and
 * the stored values. Form print must refuse, with a message and a disabled button, once the
 * waybill is deleted, whether outside the window or through its own delete button. init sets the
 * current user, whose name is printed as the issuer.
 */
#include "ControlInput.h"
#include "MessageRecorder.h"
#include "PdfCapture.h"
#include "StoredWaybillFixture.h"
#include "TestMain.h"
#include "TovixApp.h"
#include "WaybillEntryForm.h"
#include "WaybillEntryWindow.h"

#include <QFile>
#include <QRadioButton>

namespace {

constexpr int Resolution = 180; // the form resolution: device units are form units

// Issues one waybill in the entry window, which stores and prints it.
void issueWaybill()
{
    using enum WaybillEntryForm::Id;
    // The window is local, so it goes away once the waybill is saved and printed.
    WaybillEntryWindow entry;
    SetBoxText(&entry, DestinationBox, QStringLiteral("成都"));
    SetBoxText(&entry, ReceiverBox, QStringLiteral("赵收货"));
    SetBoxText(&entry, ReceiverPhoneBox, QStringLiteral("13511112222"));
    SetFieldText(&entry, AddressEdit, QStringLiteral("人民路8号"));
    SetBoxText(&entry, GoodsNameBox, QStringLiteral("服装鞋帽"));
    SetFieldText(&entry, PiecesEdit, QStringLiteral("2件"));
    SetFieldText(&entry, WeightEdit, QStringLiteral("15公斤"));
    SetBoxText(&entry, PayMethodBox, QStringLiteral("代扣"));
    SetFieldText(&entry, FreightEdit, QStringLiteral("35.00"));
    SetFieldText(&entry, InsuredEdit, QStringLiteral("500.00"));
    QTest::mouseClick(ControlOf<QRadioButton>(&entry, CollectRadio), Qt::LeftButton);
    SetFieldText(&entry, GoodsAmountEdit, QStringLiteral("1234.50"));
    SetBoxText(&entry, SenderBox, QStringLiteral("钱发货"));
    SetBoxText(&entry, SenderPhoneBox, QStringLiteral("13633334444"));
    SetFieldText(&entry, RemarksEdit, QStringLiteral("小心轻放"));
    QTest::mouseClick(ControlOf<QPushButton>(&entry, AddButton), Qt::LeftButton);
    // Add then Save, with the automatic number and the date the window starts with.
    QTest::mouseClick(ControlOf<QPushButton>(&entry, SaveButton), Qt::LeftButton);
}

// Every word of the one printed page with its place, in reading order.
QStringList pageWords(const QString &pdf)
{
    int pages = 0;
    QString error;
    const QList<PdfWord> words = ReadPdfWords(pdf, Resolution, &pages, &error);
    // An unreadable PDF or a wrong page count becomes one diagnostic entry, so a comparison
    // against it fails with the reason shown.
    if (!error.isEmpty() || pages != 1)
        return {QStringLiteral("unreadable: %1, %2 pages").arg(error).arg(pages)};
    QStringList placed;
    for (const PdfWord &word : words)
        placed << QStringLiteral("%1@(%2,%3)").arg(word.text).arg(qRound(word.box.left())).arg(qRound(word.box.top()));
    return placed;
}

// The day the only stored waybill was saved.
QDate savedDay()
{
    const QList<QStringList> rows = DepotRows(QStringLiteral("SELECT WDATE FROM TX_Order"), {QStringLiteral("WDATE")});
    // Takes the yyyy-MM-dd prefix of WDATE; with no rows or several rows it returns an invalid
    // date.
    return rows.size() == 1 ? QDate::fromString(rows.first().first().left(10), QStringLiteral("yyyy-MM-dd")) : QDate();
}

QPushButton *formPrintButton(QWidget *dialog)
{
    return ControlOf<QPushButton>(dialog, WaybillMaintenanceForm::FormPrintButton);
}

// Stores waybill N-1 and shows it in the maintenance window.
void showStoredWaybill(TempDepot &depot, WaybillMaintenanceWindow &dialog)
{
    // Stored under 2026-03-01, the day the query below searches.
    QVERIFY(StoreWaybill(depot, StoredWaybill(QStringLiteral("N-1"), QStringLiteral("北京")),
                         QStringLiteral("2026-03-01 09:00:00")));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QueryWaybills(&dialog, QStringLiteral("北京"), QDate(2026, 3, 1), QDate(2026, 3, 1));
    ClickResultRow(&dialog, 0);
}

} // namespace

class TestWaybillReprint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void reprintMatchesTheOriginalPrint_data() { AddStoreRows(); }
    void reprintMatchesTheOriginalPrint();
    void reprintOfAWaybillGoneElsewherePrintsNothing();
    void plainPrintShowsTheStoredWaybill();
    void deletedWaybillCannotBeReprinted();
};

void TestWaybillReprint::init()
{
    TheApp().m_CurrentUser = QStringLiteral("李开票");
}

void TestWaybillReprint::reprintMatchesTheOriginalPrint()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    QStringList original;
    {
        PdfPrintCapture capture(Resolution);
        issueWaybill();
        original = pageWords(capture.pdfPath());
    }
    // Makes sure the original really printed in place, so the later comparison is not between two
    // unreadable pages.
    QVERIFY2(original.contains(QStringLiteral("服装鞋帽@(20,130)")), qPrintable(original.join(QLatin1Char(' '))));

    WaybillMaintenanceWindow dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Both print buttons stay disabled until a result row is selected.
    QVERIFY(!formPrintButton(&dialog)->isEnabled());
    QVERIFY(!ControlOf<QPushButton>(&dialog, WaybillMaintenanceForm::PlainPrintButton)->isEnabled());
    // The query uses the day read back from the store, since the entry window chose the save date.
    QueryWaybills(&dialog, QStringLiteral("成都"), savedDay(), savedDay());
    ClickResultRow(&dialog, 0);
    QVERIFY(formPrintButton(&dialog)->isEnabled());
    // An edit not yet confirmed is not printed: the stored waybill is.
    QTest::mouseClick(ControlOf<QPushButton>(&dialog, WaybillMaintenanceForm::EditButton), Qt::LeftButton);
    SetFieldText(&dialog, WaybillMaintenanceForm::ReceiverEdit, QStringLiteral("未确认"));

    PdfPrintCapture capture(Resolution);
    QTest::mouseClick(formPrintButton(&dialog), Qt::LeftButton);
    QCOMPARE(capture.dialogs(), 1);
    QCOMPARE(PdfTitle(capture.pdfPath()), QStringLiteral("票据打印"));
    // The same words at the same places as the first print.
    QCOMPARE(pageWords(capture.pdfPath()), original);
    QCOMPARE(messages.count(), 0);
}

void TestWaybillReprint::plainPrintShowsTheStoredWaybill()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    WaybillMaintenanceWindow dialog;
    showStoredWaybill(depot, dialog);
    auto *plainPrint = ControlOf<QPushButton>(&dialog, WaybillMaintenanceForm::PlainPrintButton);
    QVERIFY(plainPrint->isEnabled());

    PdfPrintCapture capture(Resolution, true, PdfPrintCapture::Page::ProgramPage);
    QTest::mouseClick(plainPrint, Qt::LeftButton);
    QCOMPARE(capture.dialogs(), 1);
    int pages = 0;
    QString error;
    QStringList words;
    for (const PdfWord &word : ReadPdfWords(capture.pdfPath(), Resolution, &pages, &error))
        words << word.text;
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(pages, 1);
    // The checks look for a title text, the destination and the issuer set in init.
    QVERIFY2(words.contains(QStringLiteral("货物托运单")), qPrintable(words.join(QLatin1Char(' '))));
    QVERIFY2(words.contains(QStringLiteral("北京")), qPrintable(words.join(QLatin1Char(' '))));
    QVERIFY2(words.contains(QStringLiteral("李开票")), qPrintable(words.join(QLatin1Char(' '))));
    QCOMPARE(messages.count(), 0);
}

void TestWaybillReprint::reprintOfAWaybillGoneElsewherePrintsNothing()
{
    TempDepot depot;
    MessageRecorder messages;
    WaybillMaintenanceWindow dialog;
    showStoredWaybill(depot, dialog);
    // Deleted behind the window's back, after the row has been selected.
    QVERIFY(depot.execute({QStringLiteral("DELETE FROM TX_Order")}));

    PdfPrintCapture capture(Resolution);
    QTest::mouseClick(formPrintButton(&dialog), Qt::LeftButton);
    // No dialog opens; the window says why and disables form print.
    QCOMPARE(capture.dialogs(), 0);
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("该单据已不存在，不能打印。")});
    QVERIFY(!formPrintButton(&dialog)->isEnabled());
}

void TestWaybillReprint::deletedWaybillCannotBeReprinted()
{
    TempDepot depot;
    MessageRecorder messages;
    WaybillMaintenanceWindow dialog;
    showStoredWaybill(depot, dialog);
    QVERIFY(formPrintButton(&dialog)->isEnabled());
    // Deleting through the window disables form print at once.
    QTest::mouseClick(ControlOf<QPushButton>(&dialog, WaybillMaintenanceForm::DeleteButton), Qt::LeftButton);
    QCOMPARE(messages.last().text, QStringLiteral("数据删除成功!"));
    QVERIFY(!formPrintButton(&dialog)->isEnabled());
}

TOVIX_TEST_MAIN(TestWaybillReprint)
#include "tst_WaybillReprint.moc"
