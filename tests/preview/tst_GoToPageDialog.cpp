/*
 * Drives GoToPageDialog through its controls and checks what the page box shows, which page is
 * chosen and which messages appear. ControlOf, TextOf, SetFieldText and FocusControl reach each
 * control by its GoToPageForm id. MessageRecorder collects every message box shown during a test,
 * so its texts and owning window can be compared. The dialog is built from a page count and a
 * current page. It clamps typed pages to between 1 and the count, and it hides on OK, Enter or
 * Cancel but stays open for Esc or close().
 */
#include "ControlInput.h"
#include "ControlOf.h"
#include "GoToPageDialog.h"
#include "GoToPageForm.h"
#include "MessageRecorder.h"
#include "TestMain.h"
#include "UpDownControl.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using enum GoToPageForm::Id;

namespace {

// Shown when the typed text is not a number at all, as the "abc" row shows.
const QString NumberMessage = QStringLiteral("请输入一个整数。");
// Shown for numbers outside the box's own range, whatever the page count is.
const QString RangeMessage = QStringLiteral("请输入一个介于 1 和 999999 之间的整数。");

} // namespace

class TestGoToPageDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsAtTheCurrentPage();
    void okTakesTheTypedPageClamped_data();
    void okTakesTheTypedPageClamped();
    void leavingTheBoxWritesTheClampedPageBack();
    void arrowsStepWithinThePages();
    void cancelEscAndEnter();
};

void TestGoToPageDialog::startsAtTheCurrentPage()
{
    // The arguments are the page count and the current page, so both the box and the up-down start
    // at 4.
    GoToPageDialog dialog(nullptr, 5, 4);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("转到页面"));
    QCOMPARE(TextOf(&dialog, PageEdit), QStringLiteral("4"));
    QCOMPARE(ControlOf<UpDownControl>(&dialog, PageUpDown)->GetPos(), 4);
    QVERIFY(ControlOf<QPushButton>(&dialog, OkButton)->isDefault());
}

void TestGoToPageDialog::okTakesTheTypedPageClamped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("a page") << "3" << 3 << QStringList();
    QTest::newRow("the first") << "1" << 1 << QStringList();
    // 999999 is inside the box's range, so it is clamped to the 5 pages without a message. 0 and
    // 1000000 fall outside that range, so they show the range message and are still clamped to 1
    // or 5.
    QTest::newRow("above the count") << "999999" << 5 << QStringList();
    QTest::newRow("0") << "0" << 1 << QStringList{RangeMessage};
    QTest::newRow("above 999999") << "1000000" << 5 << QStringList{RangeMessage};
    // The value is too large for a 32-bit int, yet it still ends on page 5 with the range message
    // rather than wrapping to a small page.
    QTest::newRow("beyond any integer") << "4294967298" << 5 << QStringList{RangeMessage};
    // Text that does not parse leaves the chosen page at the current page, 2.
    QTest::newRow("no number keeps the last") << "abc" << 2 << QStringList{NumberMessage};
}

void TestGoToPageDialog::okTakesTheTypedPageClamped()
{
    QFETCH(QString, typed);
    QFETCH(int, chosen);
    QFETCH(QStringList, messages);
    MessageRecorder recorder;
    GoToPageDialog dialog(nullptr, 5, 2);
    dialog.show();
    SetFieldText(&dialog, PageEdit, typed);
    ControlOf<QPushButton>(&dialog, OkButton)->click();
    // OK accepts with result 1 even when a message was shown; the message only accompanies the
    // corrected page.
    QCOMPARE(dialog.result(), 1);
    QCOMPARE(dialog.ChosenPage(), chosen);
    QCOMPARE(recorder.texts(), messages);
    // The message box is owned by the dialog.
    if (!messages.isEmpty())
        QCOMPARE(recorder.last().owner, &dialog);
}

void TestGoToPageDialog::leavingTheBoxWritesTheClampedPageBack()
{
    MessageRecorder recorder;
    GoToPageDialog dialog(nullptr, 5, 2);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *edit = ControlOf<QLineEdit>(&dialog, PageEdit);
    QVERIFY(FocusControl(edit));
    edit->selectAll();
    // 77 exceeds the 5 pages, and moving focus to Cancel rewrites it as 5 without any message.
    QTest::keyClicks(edit, QStringLiteral("77"));
    QVERIFY(FocusControl(ControlOf<QPushButton>(&dialog, CancelButton)));
    QCOMPARE(edit->text(), QStringLiteral("5"));
    QCOMPARE(recorder.count(), 0);
}

void TestGoToPageDialog::arrowsStepWithinThePages()
{
    GoToPageDialog dialog(nullptr, 3, 2);
    dialog.show();
    auto *edit = ControlOf<QLineEdit>(&dialog, PageEdit);
    auto *upDown = ControlOf<UpDownControl>(&dialog, PageUpDown);
    // Up from page 2 of 3 reaches 3, and a second Up stays there instead of wrapping.
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(edit->text(), QStringLiteral("3"));
    QTest::keyClick(edit, Qt::Key_Up);
    QCOMPARE(edit->text(), QStringLiteral("3"));
    upDown->findChild<QToolButton *>(QStringLiteral("down"))->click();
    QCOMPARE(edit->text(), QStringLiteral("2"));
    // Down at page 1 does not go below the first page.
    edit->setText(QStringLiteral("1"));
    QTest::keyClick(edit, Qt::Key_Down);
    QCOMPARE(edit->text(), QStringLiteral("1"));
}

void TestGoToPageDialog::cancelEscAndEnter()
{
    GoToPageDialog cancelled(nullptr, 3, 2);
    cancelled.show();
    // Esc and close() both leave the dialog visible. Only the Cancel button hides it, with result
    // 0.
    QTest::keyClick(&cancelled, Qt::Key_Escape);
    QVERIFY(cancelled.isVisible());
    cancelled.close();
    QVERIFY(cancelled.isVisible());
    ControlOf<QPushButton>(&cancelled, CancelButton)->click();
    QVERIFY(!cancelled.isVisible());
    QCOMPARE(cancelled.result(), 0);

    GoToPageDialog entered(nullptr, 3, 2);
    entered.show();
    QVERIFY(QTest::qWaitForWindowExposed(&entered));
    auto *edit = ControlOf<QLineEdit>(&entered, PageEdit);
    QVERIFY(FocusControl(edit));
    edit->setText(QStringLiteral("3"));
    // Return in the page box triggers the default OK button, which accepts with the typed page 3.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(!entered.isVisible());
    QCOMPARE(entered.result(), 1);
    QCOMPARE(entered.ChosenPage(), 3);
}

TOVIX_TEST_MAIN(TestGoToPageDialog)
#include "tst_GoToPageDialog.moc"
