/*
 * Tests ResizeControl, which keeps child controls anchored to the window's edges, each control
 * named by its numeric id. ResizedEdges is the pure rule: it moves a record's top-left and
 * bottom-right corners by the change in window size, according to each corner's mode. OnSize
 * applies that rule to every registered control. The Window records its layout at 500x300, so each
 * expected rectangle equals the starting one plus the size change on its anchored edges.
 */
#include "ResizeControl.h"
#include "TestMain.h"

#include <QFrame>
#include <QLabel>
#include <QTest>

namespace {

// Control ids; each control's object name is its id as text, which is how geometryOf finds it.
constexpr int Toolbar = 1002;
constexpr int Background = 1078;
constexpr int Caption = 1003;
constexpr int Corner = 1004;

// A window laid out like the main one: a toolbar frame across the top, the
// background picture below it (inside a panel), a caption and a corner mark;
// its resizer is attached at this first size and keeps the toolbar, the
// background and the corner mark as the main window does.
class Window : public QWidget
{
public:
    Window()
    {
        resize(500, 300);
        place(new QFrame(this), Toolbar, QRect(2, 2, 496, 40));
        auto *panel = new QWidget(this);
        panel->setGeometry(0, 44, 500, 256);
        // The background sits inside a panel, so its own geometry is relative to the panel;
        // geometryOf maps it into window coordinates, where it starts at (0, 44).
        place(new QLabel(panel), Background, QRect(0, 0, 500, 256));
        place(new QLabel(this), Caption, QRect(10, 20, 50, 12));
        place(new QLabel(this), Corner, QRect(440, 260, 50, 30));
        resizer.SetParentWnd(this);
        // The caption is placed but never registered, so it must keep its starting rectangle after
        // every resize.
        resizer.AddControl(Toolbar, ResizeNone, ResizeX);
        resizer.AddControl(Background, ResizeNone, ResizeBoth);
        resizer.AddControl(Corner, ResizeBoth, ResizeBoth);
    }

    QRect geometryOf(int id) const
    {
        const QWidget *control = findChild<QWidget *>(QString::number(id));
        // Maps the control's origin into window coordinates and keeps its size, so nested and
        // direct children compare alike.
        return QRect(control->mapTo(this, QPoint(0, 0)), control->size());
    }

    ResizeControl resizer;

private:
    static void place(QWidget *control, int id, const QRect &rect)
    {
        control->setObjectName(QString::number(id));
        control->setGeometry(rect);
    }
};

} // namespace

class TestResizeControl : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void movesCorners_data();
    void movesCorners();
    void followsTheWindow_data();
    void followsTheWindow();
    void repeatedResizingDoesNotDrift();
    void shrinkingPassesOnEmptySizes();
    void missingControlsAreSkipped();
};

void TestResizeControl::movesCorners_data()
{
    QTest::addColumn<int>("topLeft");
    QTest::addColumn<int>("bottomRight");
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::addColumn<QList<int>>("edges");

    // Edges are left, top, right, bottom; a corner mode of 1 moves that corner by dx, 2 by dy, 3
    // by both, and 0 not at all.
    const QList<int> start{10, 20, 110, 70};
    QTest::newRow("stays") << 0 << 0 << 30 << 40 << start;
    QTest::newRow("stretches in width") << 0 << 1 << 30 << 40 << QList<int>{10, 20, 140, 70};
    QTest::newRow("stretches in height") << 0 << 2 << 30 << 40 << QList<int>{10, 20, 110, 110};
    QTest::newRow("stretches both ways") << 0 << 3 << 30 << 40 << QList<int>{10, 20, 140, 110};
    QTest::newRow("moves right") << 1 << 1 << 30 << 40 << QList<int>{40, 20, 140, 70};
    QTest::newRow("moves down") << 2 << 2 << 30 << 40 << QList<int>{10, 60, 110, 110};
    QTest::newRow("moves with the corner") << 3 << 3 << 30 << 40 << QList<int>{40, 60, 140, 110};
    // Shrinking by (-30, -40) pulls the bottom-right corner from (110, 70) to (80, 30).
    QTest::newRow("shrinks") << 0 << 3 << -30 << -40 << QList<int>{10, 20, 80, 30};
    // Edges are not clamped: right ends at 110 - 150 = -40, to the left of the left edge.
    QTest::newRow("shrinks past the other corner") << 0 << 3 << -150 << -60 << QList<int>{10, 20, -40, 10};
}

void TestResizeControl::movesCorners()
{
    QFETCH(int, topLeft);
    QFETCH(int, bottomRight);
    QFETCH(int, dx);
    QFETCH(int, dy);
    QFETCH(QList<int>, edges);
    const ResizeRecord record{7, {10, 20, 110, 70}, topLeft, bottomRight};
    const ResizeEdges moved = ResizedEdges(record, dx, dy);
    QCOMPARE((QList<int>{moved.left, moved.top, moved.right, moved.bottom}), edges);
}

void TestResizeControl::followsTheWindow_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QRect>("toolbar");
    QTest::addColumn<QRect>("background");
    QTest::addColumn<QRect>("corner");

    // At 1280x760 the size grows by (780, 460): the toolbar becomes 496 + 780 = 1276 wide, the
    // background 1280x716, and the corner mark moves from (440, 260) to (1220, 720).
    QTest::newRow("maximised") << QSize(1280, 760) << QRect(2, 2, 1276, 40) << QRect(0, 44, 1280, 716)
                               << QRect(1220, 720, 50, 30);
    QTest::newRow("narrower, taller") << QSize(400, 350) << QRect(2, 2, 396, 40) << QRect(0, 44, 400, 306)
                                      << QRect(340, 310, 50, 30);
}

void TestResizeControl::followsTheWindow()
{
    QFETCH(QSize, size);
    QFETCH(QRect, toolbar);
    QFETCH(QRect, background);
    QFETCH(QRect, corner);

    Window window;
    window.resize(size);
    // The window is not shown, so OnSize is called directly with the new size.
    window.resizer.OnSize(size.width(), size.height());

    QCOMPARE(window.geometryOf(Toolbar), toolbar);
    QCOMPARE(window.geometryOf(Background), background);
    QCOMPARE(window.geometryOf(Corner), corner);
    QCOMPARE(window.geometryOf(Caption), QRect(10, 20, 50, 12));
}

void TestResizeControl::repeatedResizingDoesNotDrift()
{
    Window window;
    ResizeControl &resizer = window.resizer;
    for (int step = 0; step < 50; ++step)
        resizer.OnSize(500 + (step * 37) % 300 - 120, 300 + (step * 53) % 200 - 90);
    resizer.OnSize(500, 300);
    QCOMPARE(window.geometryOf(Background), QRect(0, 44, 500, 256));
    QCOMPARE(window.geometryOf(Corner), QRect(440, 260, 50, 30));
}

void TestResizeControl::shrinkingPassesOnEmptySizes()
{
    Window window;
    ResizeControl &resizer = window.resizer;
    resizer.OnSize(300, 200);
    QCOMPARE(window.geometryOf(Toolbar), QRect(2, 2, 296, 40));
    QCOMPARE(window.geometryOf(Background), QRect(0, 44, 300, 156));

    // The background's bottom passes its top: nothing of it is left to show.
    resizer.OnSize(0, 20);
    // At width 0 the toolbar's right edge falls 4 pixels left of its left edge, and the widget's
    // width reads back as 0.
    QCOMPARE(window.geometryOf(Toolbar).width(), 0);
    QCOMPARE(window.geometryOf(Background).topLeft(), QPoint(0, 44));
    QVERIFY(window.geometryOf(Background).height() <= 0);

    // Growing back still yields the starting rectangle, so the result comes from the recorded
    // layout, not from the collapsed widget sizes.
    resizer.OnSize(500, 300);
    QCOMPARE(window.geometryOf(Background), QRect(0, 44, 500, 256));
}

void TestResizeControl::missingControlsAreSkipped()
{
    Window window;
    ResizeControl &resizer = window.resizer;
    QCOMPARE(resizer.Records().size(), 3);
    // An id with no matching child is refused and adds no record.
    QVERIFY(!resizer.AddControl(1999, ResizeNone, ResizeBoth));
    QVERIFY(resizer.AddControl(Caption, ResizeX, ResizeX));
    QCOMPARE(resizer.Records().size(), 4);

    // Deleting registered controls must not stop OnSize: the remaining ones, here the background,
    // still follow the window.
    delete window.findChild<QWidget *>(QString::number(Caption));
    delete window.findChild<QWidget *>(QString::number(Toolbar));
    resizer.OnSize(600, 400);
    QCOMPARE(window.geometryOf(Background), QRect(0, 44, 600, 356));
}

TOVIX_TEST_MAIN(TestResizeControl)
#include "tst_ResizeControl.moc"
