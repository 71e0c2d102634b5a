/*
 * Tests the toolbar picture button, whose look is one square frame cut from a horizontal strip of
 * pictures. ChoosePictureFrame is the pure rule: from the hover, pressed and active flags, the
 * focus and the enabled state, it picks a frame and clears flags that no longer hold. The widget
 * tests drive a real button in the Toolbar window with mouse events. They compare its rendered
 * pixels with the matching slice of the strip, so they check both the chosen frame and how it is
 * drawn.
 */
#include "Artwork.h"
#include "PictureButton.h"
#include "TestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// The three mouse flags of a PictureButtonState, used both for the state passed to
// ChoosePictureFrame and for the state expected after it.
struct Mouse {
    bool hover;
    bool down;
    bool active;
};

// A window holding one toolbar button, shown and active so that the button
// can take the focus as it does under a real mouse.
class Toolbar : public QWidget
{
public:
    Toolbar()
    {
        resize(200, 100);
        button = new PictureButton(this);
        button->setObjectName(QStringLiteral("1000"));
        // The 56x44 geometry is not square, so the later check shows that loading with the second
        // argument true resizes the button to the strip height, 42x42, keeping its top-left
        // corner.
        button->setGeometry(10, 8, 56, 44);
        button->LoadBitmap(QStringLiteral("button_waybill"), true);
        other = new PictureButton(this);
        other->setGeometry(100, 8, 42, 42);
        show();
        // A press gives the button focus only in an active window, so the tests wait with
        // qWaitForWindowActive before using the mouse.
        activateWindow();
    }

    // The frame of the strip the button should show, as drawn on screen.
    static QImage frame(PictureFrame number)
    {
        // The strip is taken as 168x42, four frames of 42 pixels, and frame n is the slice
        // starting at x = n * 42.
        return Artwork(QStringLiteral("button_waybill"), QSize(168, 42)).copy(number * 42, 0, 42, 42).toImage();
    }

    QImage shown() const
    {
        // Renders only the button into a transparent image of its own size, so the pixels compare
        // directly with a strip frame.
        QImage image(button->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        button->render(&image, {}, {}, QWidget::DrawChildren);
        return image;
    }

    PictureButton *button;
    PictureButton *other;
};

} // namespace

class TestPictureButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void choosesTheFrame_data();
    void choosesTheFrame();
    void resizesToASquareOfTheStripHeight();
    void unknownPictureLeavesTheSize();
    void followsTheMouse();
    void disabledAlwaysShowsTheGreyFrame();
};

Q_DECLARE_METATYPE(Mouse)

void TestPictureButton::choosesTheFrame_data()
{
    QTest::addColumn<Mouse>("mouse");
    QTest::addColumn<bool>("focus");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("frame");
    QTest::addColumn<Mouse>("after");

    // Each row reads: flags before, focus, enabled, expected frame, flags after.
    QTest::newRow("resting") << Mouse{false, false, false} << false << true << int(FrameNormal) << Mouse{false, false, false};
    QTest::newRow("mouse over") << Mouse{true, false, false} << false << true << int(FrameHover) << Mouse{true, false, false};
    QTest::newRow("held down") << Mouse{true, true, true} << true << true << int(FramePressed) << Mouse{true, true, true};
    // A press keeps the pressed frame while the mouse is dragged off the button, as long as focus
    // stays.
    QTest::newRow("held down, dragged off") << Mouse{false, true, true} << true << true << int(FramePressed)
                                            << Mouse{false, true, true};
    QTest::newRow("released over it") << Mouse{true, false, true} << true << true << int(FrameHover)
                                      << Mouse{true, false, true};
    // The active flag alone, without hover, shows the normal frame.
    QTest::newRow("clicked, mouse gone") << Mouse{false, false, true} << true << true << int(FrameNormal)
                                         << Mouse{false, false, true};
    // Losing focus ends the press: down and active are cleared and the hover frame remains.
    QTest::newRow("focus lost while held") << Mouse{true, true, true} << false << true << int(FrameHover)
                                           << Mouse{true, false, false};
    QTest::newRow("disabled") << Mouse{false, false, false} << false << false << int(FrameDisabled)
                              << Mouse{false, false, false};
    // Disabling clears all three flags, which is why re-enabling later shows the normal frame even
    // with the mouse still over the button.
    QTest::newRow("disabled under the mouse") << Mouse{true, true, true} << true << false << int(FrameDisabled)
                                              << Mouse{false, false, false};
}

void TestPictureButton::choosesTheFrame()
{
    QFETCH(Mouse, mouse);
    QFETCH(bool, focus);
    QFETCH(bool, enabled);
    QFETCH(int, frame);
    QFETCH(Mouse, after);

    // The disabled flag starts false; the call must set it to the inverse of enabled.
    PictureButtonState state{mouse.hover, mouse.down, mouse.active, false};
    QCOMPARE(int(ChoosePictureFrame(state, focus, enabled)), frame);
    QCOMPARE(state.hover, after.hover);
    QCOMPARE(state.down, after.down);
    QCOMPARE(state.active, after.active);
    QCOMPARE(state.disabled, !enabled);
}

void TestPictureButton::resizesToASquareOfTheStripHeight()
{
    Toolbar toolbar;
    QCOMPARE(toolbar.button->geometry(), QRect(10, 8, 42, 42));
    QCOMPARE(toolbar.button->BitmapName(), QStringLiteral("button_waybill"));

    // LoadBitmap with false keeps the button's size, and returns true because the picture exists.
    PictureButton kept(&toolbar);
    kept.setGeometry(0, 0, 50, 30);
    QVERIFY(kept.LoadBitmap(QStringLiteral("button_backup"), false));
    QCOMPARE(kept.size(), QSize(50, 30));
}

void TestPictureButton::unknownPictureLeavesTheSize()
{
    PictureButton button;
    button.resize(60, 20);
    // Loading an unknown picture must log a warning naming it; ignoreMessage also fails the test
    // if no such warning arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*no_such_picture.*")));
    QVERIFY(!button.LoadBitmap(QStringLiteral("no_such_picture"), true));
    QCOMPARE(button.size(), QSize(60, 20));
}

void TestPictureButton::followsTheMouse()
{
    Toolbar toolbar;
    QVERIFY(QTest::qWaitForWindowActive(&toolbar));
    PictureButton *button = toolbar.button;
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QCOMPARE(toolbar.shown(), Toolbar::frame(FrameNormal));

    // In toolbar coordinates, (30, 30) lies inside the button, which spans x 10..51 and y 8..49
    // after the resize to 42x42.
    QTest::mouseMove(&toolbar, QPoint(30, 30));
    // Hover arrives through enter events delivered later, so QTRY_COMPARE retries until the
    // rendered frame changes.
    QTRY_COMPARE(toolbar.shown(), Toolbar::frame(FrameHover));

    // Press and release positions are in the button's own coordinates.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(button->hasFocus());
    QCOMPARE(toolbar.shown(), Toolbar::frame(FramePressed));

    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(toolbar.shown(), Toolbar::frame(FrameHover));

    // (180, 80) is outside both buttons, so the button loses hover and falls back to the normal
    // frame.
    QTest::mouseMove(&toolbar, QPoint(180, 80));
    QTRY_COMPARE(toolbar.shown(), Toolbar::frame(FrameNormal));
    QCOMPARE(button->ShownFrame(), FrameNormal);
}

void TestPictureButton::disabledAlwaysShowsTheGreyFrame()
{
    Toolbar toolbar;
    QVERIFY(QTest::qWaitForWindowActive(&toolbar));
    PictureButton *button = toolbar.button;
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    button->setEnabled(false);
    QCOMPARE(toolbar.shown(), Toolbar::frame(FrameDisabled));

    QTest::mouseMove(&toolbar, QPoint(30, 30));
    // Hovering over and pressing a disabled button change neither its frame nor the click count.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(toolbar.shown(), Toolbar::frame(FrameDisabled));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(toolbar.shown(), Toolbar::frame(FrameDisabled));
    QCOMPARE(clicks.count(), 0);

    button->setEnabled(true);
    QCOMPARE(toolbar.shown(), Toolbar::frame(FrameNormal));
}

TOVIX_TEST_MAIN(TestPictureButton)
#include "tst_PictureButton.moc"
