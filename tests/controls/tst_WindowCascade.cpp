/*
 * Table-driven checks of CascadePosition. Given the last window's top-left, the new window's size,
 * a work area and a step, the next window sits one step down and right. It returns to the work
 * area's top-left when that step would carry it past the right or bottom edge.
 */
#include "TestMain.h"
#include "WindowCascade.h"

#include <QTest>

class TestWindowCascade : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextWindowStepsDownAndRight_data();
    void nextWindowStepsDownAndRight();
};

void TestWindowCascade::nextWindowStepsDownAndRight_data()
{
    QTest::addColumn<QPoint>("last");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("next");
    // A screen of 1366 x 768 with a 40-pixel panel at the top; steps of 30.
    QTest::newRow("room to spare") << QPoint(100, 100) << QSize(400, 300) << QPoint(130, 130);
    QTest::newRow("ends exactly at the right edge") << QPoint(936, 100) << QSize(400, 300) << QPoint(966, 130);
    // 937 + 30 + 400 = 1367, which passes the right edge at 1366, so the window restarts at (0,
    // 40).
    QTest::newRow("one pixel past the right edge") << QPoint(937, 100) << QSize(400, 300) << QPoint(0, 40);
    QTest::newRow("ends exactly at the bottom") << QPoint(100, 438) << QSize(400, 300) << QPoint(130, 468);
    // The work area ends at 40 + 728 = 768, and 439 + 30 + 300 = 769 passes it.
    QTest::newRow("one pixel past the bottom") << QPoint(100, 439) << QSize(400, 300) << QPoint(0, 40);
    QTest::newRow("larger than the screen") << QPoint(0, 40) << QSize(1400, 800) << QPoint(0, 40);
}

void TestWindowCascade::nextWindowStepsDownAndRight()
{
    QFETCH(QPoint, last);
    QFETCH(QSize, size);
    QFETCH(QPoint, next);
    QCOMPARE(CascadePosition(last, size, QRect(0, 40, 1366, 728), 30), next);
}

TOVIX_TEST_MAIN(TestWindowCascade)
#include "tst_WindowCascade.moc"
