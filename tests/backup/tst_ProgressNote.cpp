/*
 * Checks that ProgressNote turns bytes done and a total into a whole percentage capped at 100, an
 * empty note at zero, or megabytes with one decimal when the total is 0 (unknown).
 */
#include "ProgressNote.h"
#include "TestMain.h"

#include <QTest>

class TestProgressNote : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void saysHowFarABackupHasCome_data();
    void saysHowFarABackupHasCome();
};

void TestProgressNote::saysHowFarABackupHasCome_data()
{
    QTest::addColumn<qint64>("done");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("note");

    QTest::newRow("nothing yet") << qint64(0) << qint64(300) << "";
    // 299 of 300 is 99.67 per cent, and the note shows 99 because the share is cut, not rounded.
    QTest::newRow("share, rounded down") << qint64(299) << qint64(300) << "99%";
    QTest::newRow("all") << qint64(300) << qint64(300) << "100%";
    QTest::newRow("a database that grew meanwhile") << qint64(310) << qint64(300) << "100%";
    // With no total, 3355443 bytes divided by 1048576 is about 3.19999, which shows as 3.2 MB.
    QTest::newRow("dump of unknown size") << qint64(3355443) << qint64(0) << "3.2 MB";
    // The first operand is made qint64 so the whole product is 64-bit; 5 * 1024 * 1024 * 1024 in
    // int would overflow.
    QTest::newRow("large dump") << qint64(5) * 1024 * 1024 * 1024 << qint64(0) << "5120.0 MB";
}

void TestProgressNote::saysHowFarABackupHasCome()
{
    QFETCH(qint64, done);
    QFETCH(qint64, total);
    QFETCH(QString, note);
    QCOMPARE(ProgressNote(done, total), note);
}

TOVIX_TEST_MAIN(TestProgressNote)
#include "tst_ProgressNote.moc"
