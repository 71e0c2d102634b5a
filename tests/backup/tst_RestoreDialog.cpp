/*
 * Checks the restore notice dialog: its title, its size in dialog units, the notice label's text
 * and place, and a 32-pixel icon. It also checks that Escape closes the dialog as rejected and
 * that MessageRecorder records nothing meanwhile.
 */
#include "DialogUnits.h"
#include "MessageRecorder.h"
#include "RestoreDialog.h"
#include "TestMain.h"

#include <QLabel>
#include <QTest>

class TestRestoreDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheNotice();
    void escapeCloses();
};

void TestRestoreDialog::showsTheNotice()
{
    RestoreDialog restore;
    QCOMPARE(restore.windowTitle(), QStringLiteral("数据恢复"));
    const DialogUnits units(restore.font());
    // Sizes are given in dialog units and turned into pixels from the dialog's own font, so the
    // check holds whatever font is in use.
    QCOMPARE(restore.size(), units.size(247, 86));
    auto *notice = restore.findChild<QLabel *>(QStringLiteral("notice"));
    QVERIFY(notice);
    QCOMPARE(notice->text(), QStringLiteral("       考虑到数据库的安全性和完整性，\n\n"
                                            "请进行手动恢复，具体操作请联系管理员！"));
    QCOMPARE(notice->geometry(), units.rect(50, 42, 154, 35));
    auto *icon = restore.findChild<QLabel *>(QStringLiteral("icon"));
    QVERIFY(icon);
    QCOMPARE(icon->pixmap().size(), QSize(32, 32));
    // Only the icon's top-left corner is checked, so the 1 by 1 rectangle serves only to convert
    // that point from dialog units.
    QCOMPARE(icon->geometry().topLeft(), units.rect(113, 14, 1, 1).topLeft());
}

void TestRestoreDialog::escapeCloses()
{
    MessageRecorder messages;
    RestoreDialog restore;
    restore.show();
    QVERIFY(QTest::qWaitForWindowActive(&restore));
    QTest::keyClick(&restore, Qt::Key_Escape);
    QVERIFY(!restore.isVisible());
    QCOMPARE(restore.result(), int(QDialog::Rejected));
    // Closing with Escape must leave MessageRecorder with a count of 0.
    QCOMPARE(messages.count(), 0);
}

TOVIX_TEST_MAIN(TestRestoreDialog)
#include "tst_RestoreDialog.moc"
