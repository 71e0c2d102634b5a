/*
 * Checks the notice helpers on their own. TellAddition, TellChanged and TellDeleted are called
 * with no owner window, and each data row gives the outcome, the boolean the helper must return
 * and the one message expected, or none. Rows share four trailing columns set up by addColumns()
 * and checked by compareMessage(). compareMessage() QFETCHes those columns, so it only works while
 * a test function is running.
 */
#include "DatabaseSession.h"
#include "MessageRecorder.h"
#include "Notices.h"
#include "TestMain.h"

#include <QTest>

// QTest data columns of these types need metatype registration.
Q_DECLARE_METATYPE(Insertion)
Q_DECLARE_METATYPE(RowChange)
Q_DECLARE_METATYPE(DuplicateTold)
Q_DECLARE_METATYPE(MessageIcon)

namespace {

// Both titles differ only in the colon: a full-width one for notices, an ASCII one for the check
// style shown with the Information icon.
const QString Notice = QStringLiteral("提示：");
const QString Check = QStringLiteral("提示:");
const QString DuplicateText = QStringLiteral("不能重复添加数据!");

} // namespace

// What the reference-data windows tell after an add, a change or a delete.
// A failure has been told by the database layer, so nothing more is shown.
class TestNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tellsHowAnAddWent_data();
    void tellsHowAnAddWent();
    void tellsHowAChangeWent_data();
    void tellsHowAChangeWent();

private:
    static void addColumns();
    static void compareMessage(const MessageRecorder &messages);
};

void TestNotices::addColumns()
{
    // Called after each test's own columns, so rows stream those values first and these four last,
    // in this order.
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<MessageIcon>("icon");
}

// The one message the row expects, or none when its text is empty.
void TestNotices::compareMessage(const MessageRecorder &messages)
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(MessageIcon, icon);
    // An empty expected text means the helper must show nothing, as it does for every Failed
    // outcome here.
    QCOMPARE(messages.count(), text.isEmpty() ? 0 : 1);
    if (text.isEmpty())
        return;
    QCOMPARE(messages.last().text, text);
    QCOMPARE(messages.last().title, title);
    QCOMPARE(messages.last().icon, icon);
    // Every expected message has only an OK button.
    QCOMPARE(messages.last().buttons, MessageButtons::Ok);
}

void TestNotices::tellsHowAnAddWent_data()
{
    QTest::addColumn<Insertion>("outcome");
    QTest::addColumn<DuplicateTold>("told");
    addColumns();
    const QString added = QStringLiteral("数据添加成功!");
    using enum Insertion;
    using enum DuplicateTold;
    // DuplicateTold changes only how a duplicate looks: as a check it takes the ASCII title and
    // Information icon, and as a notice the full-width title and no icon. Successes look the same
    // either way.
    QTest::newRow("added") << Done << AsCheck << true << added << Notice << MessageIcon::NoIcon;
    QTest::newRow("added, duplicates told as notices") << Done << AsNotice << true << added << Notice
                                                       << MessageIcon::NoIcon;
    QTest::newRow("duplicate told as a check") << Duplicate << AsCheck << true << DuplicateText << Check
                                               << MessageIcon::Information;
    QTest::newRow("duplicate told as a notice") << Duplicate << AsNotice << true << DuplicateText << Notice
                                                << MessageIcon::NoIcon;
    // Only Failed answers false for an add; a duplicate answers true, like a success.
    QTest::newRow("failed") << Failed << AsCheck << false << QString() << QString() << MessageIcon::NoIcon;
    QTest::newRow("failed, duplicates told as notices") << Failed << AsNotice << false << QString() << QString()
                                                        << MessageIcon::NoIcon;
}

void TestNotices::tellsHowAnAddWent()
{
    QFETCH(Insertion, outcome);
    QFETCH(DuplicateTold, told);
    QFETCH(bool, answered);
    MessageRecorder messages;
    QCOMPARE(TellAddition(nullptr, outcome, DuplicateText, told), answered);
    compareMessage(messages);
}

void TestNotices::tellsHowAChangeWent_data()
{
    QTest::addColumn<bool>("deleting");
    QTest::addColumn<RowChange>("change");
    addColumns();
    using enum RowChange;
    QTest::newRow("changed") << false << Done << true << QStringLiteral("数据修改成功!") << Notice
                             << MessageIcon::NoIcon;
    // Unlike a duplicate add, a change or delete that finds no row answers false yet still shows
    // an Information notice.
    QTest::newRow("nothing to change")
        << false << NoRow << false << QStringLiteral("没有找到要修改的记录，没有修改任何数据!") << Notice
        << MessageIcon::Information;
    QTest::newRow("change failed") << false << Failed << false << QString() << QString() << MessageIcon::NoIcon;
    QTest::newRow("deleted") << true << Done << true << QStringLiteral("数据删除成功!") << Notice
                             << MessageIcon::NoIcon;
    QTest::newRow("nothing to delete")
        << true << NoRow << false << QStringLiteral("没有找到要删除的记录，没有删除任何数据!") << Notice
        << MessageIcon::Information;
    QTest::newRow("delete failed") << true << Failed << false << QString() << QString() << MessageIcon::NoIcon;
}

void TestNotices::tellsHowAChangeWent()
{
    QFETCH(bool, deleting);
    QFETCH(RowChange, change);
    QFETCH(bool, answered);
    MessageRecorder messages;
    // deleting picks which helper to call, so one table covers both change and delete wording.
    QCOMPARE(deleting ? TellDeleted(nullptr, change) : TellChanged(nullptr, change), answered);
    compareMessage(messages);
}

TOVIX_TEST_MAIN(TestNotices)
#include "tst_Notices.moc"
