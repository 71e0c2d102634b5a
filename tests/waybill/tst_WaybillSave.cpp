/*
 * Checks saving in the waybill entry window. Add puts the typed waybill into the entry list, and
 * Save writes every listed row into TX_Order with one save time, prints them in one dialog, and
 * resets the form for the next waybill. When the list is empty, an insert fails, or the database
 * cannot be reached, the save prints nothing, keeps the rows and shows one message. Tests with
 * AddStoreRows run once for each of its rows; the rest use the default TempDepot. init sets the
 * current user, who is stored as the issuer.
 */
#include "ControlInput.h"
#include "ControlOf.h"
#include "EntryListOf.h"
#include "MessageRecorder.h"
#include "OrderRecord.h"
#include "PdfCapture.h"
#include "PermissionChecks.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "TovixApp.h"
#include "WaybillEntryList.h"
#include "WaybillEntryWindow.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using enum WaybillEntryForm::Id;

namespace {

const QString Issuer = QStringLiteral("李开票");
QList<QStringList> storedOrders()
{
    // OrderColumns names every column, so each row is the full record, indexed by OrderField.
    return DepotRows(QStringLiteral("SELECT * FROM TX_Order ORDER BY ID"), OrderColumns());
}

// Numbers the next waybill by hand, so that the stored numbers are known.
void numberByHand(WaybillEntryWindow *dialog, const QString &number)
{
    auto *manual = ControlOf<QCheckBox>(dialog, ManualNumberCheck);
    // Clicking toggles the box, so it is clicked only while unchecked; calling this twice keeps
    // manual numbering on.
    if (!manual->isChecked())
        QTest::mouseClick(manual, Qt::LeftButton);
    SetFieldText(dialog, NumberEdit, number);
}

void fillAndAdd(WaybillEntryWindow *dialog, const QString &receiver)
{
    SetBoxText(dialog, DestinationBox, QStringLiteral("北京"));
    SetBoxText(dialog, ReceiverBox, receiver);
    SetBoxText(dialog, GoodsNameBox, QStringLiteral("日用百货"));
    SetFieldText(dialog, PiecesEdit, QStringLiteral("1"));
    SetBoxText(dialog, PayMethodBox, QStringLiteral("现付"));
    QTest::mouseClick(ControlOf<QPushButton>(dialog, AddButton), Qt::LeftButton);
}

// With the limit off: N-1 for 甲, then N-2 for 乙 on top of it.
void addTwoNumberedRows(WaybillEntryWindow *dialog)
{
    // Unchecked so that Add keeps more than one row in the list.
    ControlOf<QCheckBox>(dialog, SingleRecordCheck)->setChecked(false);
    numberByHand(dialog, QStringLiteral("N-1"));
    fillAndAdd(dialog, QStringLiteral("甲"));
    numberByHand(dialog, QStringLiteral("N-2"));
    fillAndAdd(dialog, QStringLiteral("乙"));
}

void save(WaybillEntryWindow *dialog)
{
    QTest::mouseClick(ControlOf<QPushButton>(dialog, SaveButton), Qt::LeftButton);
}

bool isTimestampBetween(const QString &stamp, const QDateTime &before, const QDateTime &after)
{
    const QDateTime moment = QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The stored stamp has whole seconds, so before is cut back to its second. For example, with
    // before at 10:00:00.700, a stamp of 10:00:00 still counts as inside.
    return moment.isValid() && moment >= before.addMSecs(-before.time().msec())
           && moment <= after;
}

} // namespace

class TestWaybillSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void savesTypedValuesAndPrints_data() { AddStoreRows(); }
    void savesTypedValuesAndPrints();
    void savesTwoRowsWithOneSaveTime_data() { AddStoreRows(); }
    void savesTwoRowsWithOneSaveTime();
    void emptyListWarns();
    void failingInsertKeepsEverything_data() { AddStoreRows(); }
    void failingInsertKeepsEverything();
    void unreachableDatabaseKeepsTheRows();
    void stoppedServerKeepsTheRows();
    void readOnlyDatabaseIsToldOnce();
    void cancelledPrintStillSaves();
    void manualNumberingGetsAFreshNumber();
    void enterOnTheSaveButtonSaves();
};

void TestWaybillSave::init()
{
    TheApp().m_CurrentUser = Issuer;
}

void TestWaybillSave::savesTypedValuesAndPrints()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    PdfPrintCapture capture;
    WaybillEntryWindow dialog;
    ControlOf<QDateEdit>(&dialog, DateEdit)->setDate(QDate(2026, 2, 3));
    SetBoxText(&dialog, DestinationBox, QStringLiteral("广州"));
    // Values with single quotes or statement-like text must come back from the store unchanged.
    SetBoxText(&dialog, ReceiverBox, QStringLiteral("O'Neil"));
    SetBoxText(&dialog, ReceiverPhoneBox, QStringLiteral("020-'1'"));
    SetFieldText(&dialog, AddressEdit, QStringLiteral("it's 路"));
    SetBoxText(&dialog, GoodsNameBox, QStringLiteral("电子产品"));
    SetFieldText(&dialog, PiecesEdit, QStringLiteral("2"));
    SetFieldText(&dialog, WeightEdit, QStringLiteral("5kg"));
    SetBoxText(&dialog, PayMethodBox, QStringLiteral("代扣"));
    SetFieldText(&dialog, FreightEdit, QStringLiteral("30.00"));
    SetFieldText(&dialog, InsuredEdit, QStringLiteral("1000.00"));
    QTest::mouseClick(ControlOf<QRadioButton>(&dialog, CollectRadio), Qt::LeftButton);
    SetFieldText(&dialog, GoodsAmountEdit, QStringLiteral("250.00"));
    SetBoxText(&dialog, SenderBox, QStringLiteral("王'发"));
    SetBoxText(&dialog, SenderPhoneBox, QStringLiteral("139"));
    SetFieldText(&dialog, RemarksEdit, QStringLiteral("''; DROP TABLE TX_Order; --"));
    // Read before Add and Save, which replace the number with a fresh one.
    const QString number = TextOf(&dialog, NumberEdit);
    QTest::mouseClick(ControlOf<QPushButton>(&dialog, AddButton), Qt::LeftButton);

    // Brackets the save so the stored save time can be checked against the clock.
    const QDateTime before = QDateTime::currentDateTime();
    save(&dialog);
    const QDateTime after = QDateTime::currentDateTime();

    const QList<QStringList> orders = storedOrders();
    QCOMPARE(orders.size(), 1);
    QStringList row = orders.first();
    const QString savedAt = row.at(OrderField::SavedAt);
    QVERIFY2(isTimestampBetween(savedAt, before, after), qPrintable(savedAt));
    QCOMPARE(row.at(OrderField::PickupState), QStringLiteral("未取货"));
    // Keeps the first EntryCount columns, the ones typed into the window; the save time and pickup
    // state are checked above.
    row = row.mid(0, OrderField::EntryCount);
    // 250.00 sits in the collected slot because CollectRadio was chosen; the slot after it is
    // 0.00.
    const QStringList expected{"2026-02-03", number,   Issuer,   "广州",    "O'Neil", "020-'1'",
                               "it's 路",    "电子产品", "2",      "5kg",     "代扣",   "30.00",
                               "1000.00",    "250.00", "0.00",   "王'发",   "139",    "''; DROP TABLE TX_Order; --"};
    QCOMPARE(row, expected);
    QCOMPARE(capture.dialogs(), 1);
    QVERIFY(QFile::exists(capture.pdfPath()));
    QCOMPARE(messages.count(), 0);

    // The form is ready for the next waybill.
    QVERIFY(EntryListOf(&dialog)->IsEmpty());
    for (int emptied : {ReceiverBox, ReceiverPhoneBox, AddressEdit, PiecesEdit, WeightEdit, SenderBox, SenderPhoneBox, RemarksEdit, GoodsAmountEdit})
        QCOMPARE(TextOf(&dialog, emptied), QString());
    // Freight and insured go back to 0.00 rather than to empty.
    QCOMPARE(TextOf(&dialog, FreightEdit), QStringLiteral("0.00"));
    QCOMPARE(TextOf(&dialog, InsuredEdit), QStringLiteral("0.00"));
    QVERIFY(!ControlOf<QRadioButton>(&dialog, CollectRadio)->isChecked());
    QVERIFY(!ControlOf<QRadioButton>(&dialog, AdvanceRadio)->isChecked());
    QVERIFY(!ControlOf<QLineEdit>(&dialog, GoodsAmountEdit)->isEnabled());
    // Destination, goods name, pay method and date carry over to the next waybill.
    QCOMPARE(TextOf(&dialog, DestinationBox), QStringLiteral("广州"));
    QCOMPARE(TextOf(&dialog, GoodsNameBox), QStringLiteral("电子产品"));
    QCOMPARE(TextOf(&dialog, PayMethodBox), QStringLiteral("代扣"));
    QCOMPARE(ControlOf<QDateEdit>(&dialog, DateEdit)->date(), QDate(2026, 2, 3));
    // The single-record limit is on again after the save.
    QVERIFY(ControlOf<QCheckBox>(&dialog, SingleRecordCheck)->isChecked());
    // A fresh automatic number, prefixed with today's date.
    QVERIFY(TextOf(&dialog, NumberEdit).startsWith(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
}

void TestWaybillSave::savesTwoRowsWithOneSaveTime()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    MessageRecorder messages;
    PdfPrintCapture capture;
    WaybillEntryWindow dialog;
    addTwoNumberedRows(&dialog);
    save(&dialog);

    const QList<QStringList> orders = storedOrders();
    QCOMPARE(orders.size(), 2);
    // Stored in list order: the newest row first.
    QCOMPARE(orders.at(0).at(OrderField::Number), QStringLiteral("N-2"));
    QCOMPARE(orders.at(0).at(OrderField::Receiver), QStringLiteral("乙"));
    QCOMPARE(orders.at(1).at(OrderField::Number), QStringLiteral("N-1"));
    QCOMPARE(orders.at(1).at(OrderField::Receiver), QStringLiteral("甲"));
    // Both rows carry the same save time.
    QCOMPARE(orders.at(0).at(OrderField::SavedAt), orders.at(1).at(OrderField::SavedAt));
    // All rows print in one dialog.
    QCOMPARE(capture.dialogs(), 1);
    QVERIFY(EntryListOf(&dialog)->IsEmpty());
    QCOMPARE(messages.count(), 0);
}

void TestWaybillSave::emptyListWarns()
{
    TempDepot depot;
    MessageRecorder messages;
    PdfPrintCapture capture;
    WaybillEntryWindow dialog;
    SetBoxText(&dialog, ReceiverBox, QStringLiteral("留着"));
    const QString number = TextOf(&dialog, NumberEdit);
    save(&dialog);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("暂时没有数据不能进行保存和打印..."));
    QCOMPARE(messages.last().title, QStringLiteral("提示:"));
    QCOMPARE(messages.last().icon, MessageIcon::Warning);
    // A refused save keeps the number and any fields typed but not yet added.
    QCOMPARE(TextOf(&dialog, NumberEdit), number);
    QCOMPARE(TextOf(&dialog, ReceiverBox), QStringLiteral("留着"));
    QCOMPARE(capture.dialogs(), 0);
    QVERIFY(storedOrders().isEmpty());
}

void TestWaybillSave::failingInsertKeepsEverything()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    // The first row added, for 甲, is inserted last; make only that insert fail.
    QVERIFY(depot.execute({"CREATE UNIQUE INDEX UX_Test_SHR ON TX_Order (SHR)",
                           "INSERT INTO TX_Order(BH, SHR, WDATE) VALUES('X-1', '甲', '2020-01-01 00:00:00')"}));
    MessageRecorder messages;
    PdfPrintCapture capture;
    WaybillEntryWindow dialog;
    addTwoNumberedRows(&dialog);
    // Typed after Add, to show that a failed save leaves unsaved field text alone.
    SetBoxText(&dialog, ReceiverBox, QStringLiteral("还在"));
    const QList<WaybillRow> pending = EntryListOf(&dialog)->Rows();
    const QString number = TextOf(&dialog, NumberEdit);
    save(&dialog);

    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, QStringLiteral("错误"));
    QCOMPARE(messages.last().icon, MessageIcon::Error);
    const QList<QStringList> orders = storedOrders();
    // Only X-1 remains: 乙's row, inserted before 甲's insert failed, was not kept either.
    QCOMPARE(orders.size(), 1);
    QCOMPARE(orders.first().at(OrderField::Number), QStringLiteral("X-1"));
    QCOMPARE(orders.first().at(OrderField::Receiver), QStringLiteral("甲"));
    QCOMPARE(capture.dialogs(), 0);
    QCOMPARE(EntryListOf(&dialog)->Rows(), pending);
    QCOMPARE(TextOf(&dialog, NumberEdit), number);
    QCOMPARE(TextOf(&dialog, ReceiverBox), QStringLiteral("还在"));

    // Once the cause is gone, the same rows save.
    QVERIFY(depot.execute({"DELETE FROM TX_Order"}));
    messages.clear();
    // The same rows in the same window, saved again unchanged.
    save(&dialog);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(storedOrders().size(), 2);
    QCOMPARE(capture.dialogs(), 1);
    QVERIFY(EntryListOf(&dialog)->IsEmpty());
}

void TestWaybillSave::unreachableDatabaseKeepsTheRows()
{
    TempDepot depot;
    MessageRecorder messages;
    PdfPrintCapture capture;
    WaybillEntryWindow dialog;
    fillAndAdd(&dialog, QStringLiteral("甲"));
    // Moving the database file away makes the store unreachable when the save runs.
    QVERIFY(QFile::rename(depot.filePath(QStringLiteral("Data/Tovix.db")), depot.filePath(QStringLiteral("moved.db"))));
    save(&dialog);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("SQLite 数据库配置错误，请联系开发商！"));
    // The row stays in the list for a later try.
    QCOMPARE(EntryListOf(&dialog)->RowCount(), 1);
    QCOMPARE(capture.dialogs(), 0);
}

void TestWaybillSave::stoppedServerKeepsTheRows()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    PdfPrintCapture capture;
    WaybillEntryWindow dialog;
    fillAndAdd(&dialog, QStringLiteral("甲"));
    QVERIFY(TempDepot::PointAtStoppedServer());
    save(&dialog);
    QCOMPARE(messages.count(), 1);
    const QString text = messages.last().text;
    QVERIFY2(text.startsWith(QStringLiteral("无法连接数据库服务器 127.0.0.1:1。")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("数据没有保存")), qPrintable(text));
    // A stopped server is reported apart from a configuration error.
    QVERIFY2(!text.contains(QStringLiteral("配置错误")), qPrintable(text));
    QCOMPARE(EntryListOf(&dialog)->RowCount(), 1);
    QCOMPARE(capture.dialogs(), 0);

    // A window opened while the server is stopped tells it once, not once
    // for each of its lists.
    messages.clear();
    WaybillEntryWindow another;
    QCOMPARE(messages.count(), 1);
}

// Both customers of the added waybill fail to be recorded: one action, one box.
void TestWaybillSave::readOnlyDatabaseIsToldOnce()
{
    TempDepot depot;
    QVERIFY2(depot.isReady(), qPrintable(depot.error()));
    MessageRecorder messages;
    WaybillEntryWindow dialog;
    const QString database = depot.filePath(QStringLiteral("Data/Tovix.db"));
    // Read-only permissions make writes fail during Add, while the window itself stays usable.
    QVERIFY(QFile::setPermissions(database, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    {
        // Held only while the sender is typed and the row is added.
        PermissionChecks asAClerk;
        QVERIFY(asAClerk.isSet());
        SetBoxText(&dialog, SenderBox, QStringLiteral("发货人乙"));
        fillAndAdd(&dialog, QStringLiteral("收货人甲"));
    }
    QCOMPARE(messages.count(), 1);
    const QString text = messages.last().text;
    QVERIFY2(text.startsWith(QStringLiteral("数据库文件是只读的，数据没有保存。")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("readonly database")), qPrintable(text));
    // The waybill still enters the list, even though recording its customers failed.
    QCOMPARE(EntryListOf(&dialog)->RowCount(), 1);
}

void TestWaybillSave::cancelledPrintStillSaves()
{
    TempDepot depot;
    MessageRecorder messages;
    // At 300 dpi with false, the dialog is counted but no PDF is written.
    PdfPrintCapture capture(300, false);
    WaybillEntryWindow dialog;
    fillAndAdd(&dialog, QStringLiteral("甲"));
    save(&dialog);
    QCOMPARE(capture.dialogs(), 1);
    QVERIFY(!QFile::exists(capture.pdfPath()));
    // Cancelling the print does not undo the save: the row is stored and the form is reset.
    QCOMPARE(storedOrders().size(), 1);
    QVERIFY(EntryListOf(&dialog)->IsEmpty());
    QCOMPARE(TextOf(&dialog, ReceiverBox), QString());
    QCOMPARE(messages.count(), 0);
}

void TestWaybillSave::manualNumberingGetsAFreshNumber()
{
    TempDepot depot;
    MessageRecorder messages;
    PdfPrintCapture capture;
    WaybillEntryWindow dialog;
    numberByHand(&dialog, QStringLiteral("HAND-7"));
    fillAndAdd(&dialog, QStringLiteral("甲"));
    save(&dialog);
    // The typed number is the one saved.
    QCOMPARE(storedOrders().value(0).value(OrderField::Number), QStringLiteral("HAND-7"));
    // Manual numbering stays on and the field stays editable, but the field is refilled with a new
    // date-prefixed number rather than keeping HAND-7.
    QVERIFY(ControlOf<QCheckBox>(&dialog, ManualNumberCheck)->isChecked());
    QVERIFY(!ControlOf<QLineEdit>(&dialog, NumberEdit)->isReadOnly());
    QVERIFY(TextOf(&dialog, NumberEdit).startsWith(QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))));
}

void TestWaybillSave::enterOnTheSaveButtonSaves()
{
    TempDepot depot;
    MessageRecorder messages;
    PdfPrintCapture capture;
    WaybillEntryWindow dialog;
    dialog.show();
    // The window must be active so the focus and the key press reach the button.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    fillAndAdd(&dialog, QStringLiteral("甲"));
    auto *saveButton = ControlOf<QPushButton>(&dialog, SaveButton);
    QVERIFY(FocusControl(saveButton));
    // Return on the focused Save button stores and prints just as a click does.
    QTest::keyClick(saveButton, Qt::Key_Return);
    QCOMPARE(storedOrders().size(), 1);
    QCOMPARE(capture.dialogs(), 1);
    QCOMPARE(messages.count(), 0);
}

TOVIX_TEST_MAIN(TestWaybillSave)
#include "tst_WaybillSave.moc"
