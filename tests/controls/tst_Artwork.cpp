/*
 * Checks that every named picture from Artwork comes out at its size from ArtworkSize, draws
 * something, and, when marked opaque, leaves no pixel that is even partly transparent. It also
 * cuts each 168 by 42 button strip into four 42-pixel frames and requires the frames to differ,
 * the first to be clearly coloured and the fourth nearly grey.
 */
#include "Artwork.h"
#include "TestMain.h"

#include <QTest>

namespace {

// Each strip is four 42 by 42 frames side by side, which makes the 168 by 42 size used below.
const QStringList ButtonStrips{"button_waybill", "button_goodslist", "button_maintenance", "button_pickup",
                               "button_specs",   "button_payment",   "button_backup"};

// The most saturated colour of a picture that is not transparent.
int mostSaturated(const QImage &image)
{
    int saturation = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() > 200)
                saturation = std::max(saturation, pixel.hsvSaturation());
        }
    }
    return saturation;
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyPictureIsThere_data();
    void everyPictureIsThere();
    void buttonStripsHaveFourDistinctFrames_data();
    void buttonStripsHaveFourDistinctFrames();
};

void TestArtwork::everyPictureIsThere_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("opaque");

    QTest::newRow("window icon") << "tovix" << QSize(64, 64) << false;
    QTest::newRow("login banner") << "login_banner" << QSize(400, 85) << true;
    QTest::newRow("about") << "about" << QSize(174, 198) << true;
    QTest::newRow("background") << "background" << QSize(1500, 1400) << true;
    for (const QString &strip : ButtonStrips)
        QTest::newRow(qPrintable(strip)) << strip << QSize(168, 42) << false;
    for (const char *picture : {"preview_print", "preview_first", "preview_previous", "preview_next", "preview_last",
                                "preview_goto", "preview_close", "restore_notice"})
        QTest::newRow(picture) << QString::fromLatin1(picture) << QSize(32, 32) << false;
    QTest::newRow("preview tile") << "preview_tile" << QSize(16, 16) << true;
}

void TestArtwork::everyPictureIsThere()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(bool, opaque);

    QCOMPARE(ArtworkSize(name), size);
    const QImage picture = Artwork(name, size).toImage();
    QCOMPARE(picture.size(), size);
    // Something is drawn, and pictures that fill their place leave no hole.
    bool drawn = false;
    bool hole = false;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = qAlpha(picture.pixel(x, y));
            drawn = drawn || alpha > 0;
            hole = hole || alpha < 255;
        }
    }
    QVERIFY(drawn);
    if (opaque)
        QVERIFY(!hole);
}

void TestArtwork::buttonStripsHaveFourDistinctFrames_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &strip : ButtonStrips)
        QTest::newRow(qPrintable(strip)) << strip;
}

void TestArtwork::buttonStripsHaveFourDistinctFrames()
{
    QFETCH(QString, name);
    const QImage strip = Artwork(name, QSize(168, 42)).toImage();
    QList<QImage> frames;
    for (int frame = 0; frame < 4; ++frame)
        frames << strip.copy(frame * 42, 0, 42, 42);
    for (int a = 0; a < 4; ++a) {
        for (int b = a + 1; b < 4; ++b)
            QVERIFY2(frames[a] != frames[b], qPrintable(QStringLiteral("frames %1 and %2 alike").arg(a).arg(b)));
    }
    // Normal, mouse over and pressed are in colour; disabled is grey.
    QVERIFY(mostSaturated(frames[0]) > 100);
    QVERIFY(mostSaturated(frames[3]) < 40);
}

TOVIX_TEST_MAIN(TestArtwork)
#include "tst_Artwork.moc"
