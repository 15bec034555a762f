#include "core/Twips.h"

#include <QTest>

// The one conversion between the forms' twips and the screen's pixels.
class TestTwips : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toPixels_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        QTest::newRow("whole pixels") << 7710 << 514;
        QTest::newRow("zero") << 0 << 0;
        QTest::newRow("just under half a pixel") << 5647 << 376;
        QTest::newRow("two thirds of a pixel up") << 5650 << 377;
        QTest::newRow("negative place") << -45 << -3;
        QTest::newRow("negative, to the nearest pixel") << -53 << -4;
    }
    void toPixels() {
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(core::TwipsToPixels(twips), pixels);
    }

    void toPixelsAtAResolution_data() {
        QTest::addColumn<int>("twips");
        QTest::addColumn<qreal>("dotsPerInch");
        QTest::addColumn<int>("pixels");
        QTest::newRow("96 dpi as the forms") << 5650 << qreal(96) << 377;
        QTest::newRow("120 dpi") << 24210 << qreal(120) << 2018;
        QTest::newRow("144 dpi") << 13020 << qreal(144) << 1302;
    }
    void toPixelsAtAResolution() {
        QFETCH(int, twips);
        QFETCH(qreal, dotsPerInch);
        QFETCH(int, pixels);
        QCOMPARE(core::TwipsToPixels(twips, dotsPerInch), pixels);
    }

    void rectangleToPixels() {
        QCOMPARE(core::TwipsToPixels(QRect(150, 5650, 6615, 240)), QRect(10, 377, 441, 16));
    }

    void pixelsToTwips_data() {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("dotsPerInch");
        QTest::addColumn<float>("twips");
        QTest::newRow("96 dpi") << 100 << 96 << 1500.0f;
        QTest::newRow("120 dpi") << 100 << 120 << 1200.0f;
        QTest::newRow("unknown dpi counts as 96") << 100 << 0 << 1500.0f;
        QTest::newRow("negative place") << -8 << 96 << -120.0f;
    }
    void pixelsToTwips() {
        QFETCH(int, pixels);
        QFETCH(int, dotsPerInch);
        QFETCH(float, twips);
        QCOMPARE(core::PixelsToTwips(pixels, dotsPerInch), twips);
    }
};

QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
