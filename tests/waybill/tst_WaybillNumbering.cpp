/*
 * Checks how the entry window numbers waybills when numbers collide. With the clock frozen at
 * Moment, two windows offering the same number must end with distinct stored numbers. A number
 * typed by hand that is already stored is refused. A save made while another connection's
 * transaction holds the numbering must still find the next free number. PrintTimeNumbers swaps in
 * a print dialog handler to record the number the window shows at print time, and
 * CounterHoldingNumber plays a second counter on its own thread and connection.
 */
#include "ControlInput.h"
#include "ControlOf.h"
#include "DatabaseConnection.h"
#include "DatabaseSession.h"
#include "EntryListOf.h"
#include "FrozenClock.h"
#include "MessageRecorder.h"
#include "OrderRecord.h"
#include "PdfCapture.h"
#include "TempDepot.h"
#include "TestMain.h"
#include "WaybillEntryWindow.h"
#include "WaybillStore.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <thread>

Q_DECLARE_METATYPE(SqlDialect)

using enum WaybillEntryForm::Id;

namespace {

const QDateTime Moment(QDate(2026, 12, 13), QTime(8, 1, 10, 500));
// Moment written as yyyyMMddHHmmss followed by the milliseconds in four digits: 2026-12-13
// 08:01:10.500 gives 20261213, 080110 and 0500.
const QString MomentNumber = QStringLiteral("202612130801100500");

QStringList storedNumbers()
{
    QStringList numbers;
    for (const QStringList &row : DepotRows(QStringLiteral("SELECT BH FROM TX_Order ORDER BY ID"), {QStringLiteral("BH")}))
        numbers << row.constFirst();
    return numbers;
}

QString storedWaybill(const QString &number)
{
    // arg places the number inside the quotes, so the number must not itself contain a single
    // quote.
    return QStringLiteral("INSERT INTO TX_Order(BH, SHR, WDATE) VALUES('%1', '早先', '2026-12-13 08:00:00')").arg(number);
}

void fillAndAdd(WaybillEntryWindow *dialog, const QString &receiver)
{
    SetBoxText(dialog, DestinationBox, QStringLiteral("北京"));
    SetBoxText(dialog, ReceiverBox, receiver);
    SetFieldText(dialog, PiecesEdit, QStringLiteral("1"));
    QTest::mouseClick(ControlOf<QPushButton>(dialog, AddButton), Qt::LeftButton);
}

void save(WaybillEntryWindow *dialog)
{
    QTest::mouseClick(ControlOf<QPushButton>(dialog, SaveButton), Qt::LeftButton);
}

bool printed(const PdfPrintCapture &capture, const QString &word)
{
    int pages = 0;
    QString error;
    const QList<PdfWord> words = ReadPdfWords(capture.pdfPath(), capture.resolution(), &pages, &error);
    // The page count and error are not checked here; the result only says whether some word equals
    // word exactly.
    return std::any_of(words.cbegin(), words.cend(), [&](const PdfWord &w) { return w.text == word; });
}

// While alive, notes the number the window's list and 编号 field hold when
// its print dialog opens, then lets the dialog go on.
class PrintTimeNumbers
{
public:
    explicit PrintTimeNumbers(WaybillEntryWindow *dialog)
        : m_Previous(SetPrintDialogHandler([this, dialog](QPrinter &printer, QWidget *parent) {
            // Row 0 is read, so the list must still hold the row being printed when the dialog
            // opens.
            listNumber = EntryListOf(dialog)->Row(0).value(OrderField::Number);
            fieldNumber = TextOf(dialog, NumberEdit);
            return m_Previous(printer, parent);
        }))
    {
    }
    // The test declares this after the capture, so it is destroyed first and the capture's handler
    // is back in place before the capture goes.
    ~PrintTimeNumbers() { SetPrintDialogHandler(m_Previous); }

    QString listNumber;
    QString fieldNumber;

private:
    PrintDialogHandler m_Previous;
};

// A second counter on its own connection: stores a waybill numbered number
// with the numbering held, and keeps its transaction open for a second.
class CounterHoldingNumber
{
public:
    explicit CounterHoldingNumber(const QString &number)
        : m_Thread([this, number] { run(number); })
    {
        m_Locked.get_future().wait();
    }
    ~CounterHoldingNumber() { finish(); }

    void finish()
    {
        // Joins at most once. The destructor calls this too, so a joinable std::thread is never
        // destroyed.
        if (m_Thread.joinable())
            m_Thread.join();
    }

    // Atomic because the test reads it while run may still be running; stored is read only after
    // finish has joined.
    std::atomic<bool> committed = false;
    bool stored = false;

private:
    void run(const QString &number)
    {
        DatabaseConnection conn;
        {
            DatabaseSession session(conn);
            stored = session.BeginTransaction() && session.Execute(NumberingLockStatement(session.Dialect()))
                     && session.Execute(storedWaybill(number));
            // Signalled whether or not the steps above succeeded, so the constructor never waits
            // forever on a failed lock or insert.
            m_Locked.set_value();
            // Keeps the transaction, and the numbering lock with it, open while the test saves in
            // the window.
            std::this_thread::sleep_for(std::chrono::seconds(1));
            stored = stored && session.CommitTransaction();
        }
        committed = true;
    }

    std::promise<void> m_Locked;
    std::thread m_Thread;
};

} // namespace

class TestWaybillNumbering : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondCounterGetsTheNextFreeNumber_data() { AddStoreRows(); }
    void secondCounterGetsTheNextFreeNumber();
    void takenNumberByHandIsRefused_data() { AddStoreRows(); }
    void takenNumberByHandIsRefused();
    void sameMillisecondOnTwoConnections_data() { AddStoreRows(); }
    void sameMillisecondOnTwoConnections();
    void numberingLockPerStore_data();
    void numberingLockPerStore();
};

void TestWaybillNumbering::secondCounterGetsTheNextFreeNumber()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    // One millisecond after the moment is a stored waybill's number already.
    QVERIFY(depot.execute({storedWaybill(QStringLiteral("202612130801100501"))}));
    FrozenClock clock(Moment);
    MessageRecorder messages;
    PdfPrintCapture capture;
    WaybillEntryWindow first;
    WaybillEntryWindow second;
    QCOMPARE(TextOf(&first, NumberEdit), MomentNumber);
    QCOMPARE(TextOf(&second, NumberEdit), MomentNumber);
    fillAndAdd(&first, QStringLiteral("甲"));
    fillAndAdd(&second, QStringLiteral("乙"));
    // first stores MomentNumber. second still shows 0500 and must skip both it and the stored
    // 0501.
    save(&first);

    PrintTimeNumbers shown(&second);
    save(&second);
    const QString next = QStringLiteral("202612130801100502");
    // In ID order: the stored 0501, then first's 0500, then second's 0502.
    QCOMPARE(storedNumbers(), (QStringList{QStringLiteral("202612130801100501"), MomentNumber, next}));
    // By the time the print dialog opens, the list row and the field already show the new number,
    // so the printout and the window agree.
    QCOMPARE(shown.listNumber, next);
    QCOMPARE(shown.fieldNumber, next);
    QVERIFY(printed(capture, next));
    QCOMPARE(messages.count(), 0);
    QVERIFY(EntryListOf(&second)->IsEmpty());
}

void TestWaybillNumbering::takenNumberByHandIsRefused()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    QVERIFY(depot.execute({storedWaybill(QStringLiteral("HAND-7"))}));
    MessageRecorder messages;
    PdfPrintCapture capture;
    WaybillEntryWindow dialog;
    // Shown and active so that focusWidget can be checked after the refusal.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QTest::mouseClick(ControlOf<QCheckBox>(&dialog, ManualNumberCheck), Qt::LeftButton);
    SetFieldText(&dialog, NumberEdit, QStringLiteral("HAND-7"));
    fillAndAdd(&dialog, QStringLiteral("甲"));
    // Taken before saving, so the test can show that the refused save leaves the rows unchanged.
    const QList<WaybillRow> pending = EntryListOf(&dialog)->Rows();
    save(&dialog);

    QCOMPARE(messages.texts(), QStringList{QStringLiteral("编号 HAND-7 已被其他运单使用，请换一个编号。")});
    QCOMPARE(messages.last().title, QStringLiteral("提示："));
    QCOMPARE(messages.last().icon, MessageIcon::Warning);
    QCOMPARE(storedNumbers(), QStringList{QStringLiteral("HAND-7")});
    QCOMPARE(capture.dialogs(), 0);
    QCOMPARE(EntryListOf(&dialog)->Rows(), pending);
    QCOMPARE(QApplication::focusWidget(), ControlOf(&dialog, NumberEdit));

    // The number typed over it is the one the rows are saved under.
    TypeText(ControlOf(&dialog, NumberEdit), QStringLiteral("202612130888"));
    save(&dialog);
    // Still one message: the second save, with a free number, raised none.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(storedNumbers(), QStringList({QStringLiteral("HAND-7"), QStringLiteral("202612130888")}));
    QVERIFY(printed(capture, QStringLiteral("202612130888")));
}

void TestWaybillNumbering::sameMillisecondOnTwoConnections()
{
    QFETCH(QString, store);
    TOVIX_OPEN_DEPOT(depot, store);
    FrozenClock clock(Moment);
    MessageRecorder messages;
    PdfPrintCapture capture;
    WaybillEntryWindow dialog;
    fillAndAdd(&dialog, QStringLiteral("甲"));

    // Returns once the other connection holds the numbering with MomentNumber inserted but not
    // committed.
    CounterHoldingNumber other(MomentNumber);
    // Readers do not wait for the numbering.
    QCOMPARE(DepotRows(QStringLiteral("SELECT BH FROM TX_Order"), {QStringLiteral("BH")}).size(), 0);
    // The other transaction is still open when the window saves.
    QVERIFY(!other.committed);
    save(&dialog);
    other.finish();

    QVERIFY(other.stored);
    QCOMPARE(messages.count(), 0);
    QStringList numbers = storedNumbers();
    numbers.sort();
    // Sorted because the ID order depends on timing. The window takes 0501 because 0500 belongs to
    // the other connection.
    QCOMPARE(numbers, (QStringList{MomentNumber, QStringLiteral("202612130801100501")}));
    QVERIFY(EntryListOf(&dialog)->IsEmpty());
}

void TestWaybillNumbering::numberingLockPerStore_data()
{
    // Each row pairs a dialect with the exact text NumberingLockStatement must return for it.
    QTest::addColumn<SqlDialect>("dialect");
    QTest::addColumn<QString>("statement");

    QTest::newRow("SQLite") << SqlDialect::SQLite << "UPDATE TX_Order SET BH=BH WHERE 0";
    QTest::newRow("PostgreSQL") << SqlDialect::PostgreSQL << "LOCK TABLE TX_Order IN SHARE ROW EXCLUSIVE MODE";
    QTest::newRow("SQL Server") << SqlDialect::SqlServer
                                << "SELECT TOP 1 BH FROM TX_Order WITH (UPDLOCK, HOLDLOCK, TABLOCK)";
    QTest::newRow("Access") << SqlDialect::Access << "";
}

// SQLite and PostgreSQL are held in sameMillisecondOnTwoConnections; these
// are the texts the other stores get.
void TestWaybillNumbering::numberingLockPerStore()
{
    QFETCH(SqlDialect, dialect);
    QFETCH(QString, statement);
    QCOMPARE(NumberingLockStatement(dialect), statement);
}

TOVIX_TEST_MAIN(TestWaybillNumbering)
#include "tst_WaybillNumbering.moc"
