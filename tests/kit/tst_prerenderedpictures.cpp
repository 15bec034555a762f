/*
 * Compares the pictures drawn during the build with the same SVGs rendered at test time, so a
 * table that no longer matches its SVG shows up as a pixel difference. drawnNow is the yardstick
 * for both the table lookup and the pixmaps handed to callers. The other cases check that unknown
 * paths and sizes find nothing, that an icon of such a size is drawn from its SVG, and that the
 * lookup functions read a small hand-made table correctly.
 */
#include "kit/ImageManager.h"
#include "kit/Pictures.h"
#include "kit/PrerenderedPictures.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

// The picture drawn now, the way the program draws one when the build did not: the SVG
// stretched over a transparent picture of the size.
QImage drawnNow(const QString& name, const QSize& size) {
    QSvgRenderer renderer(kit::PicturePath(name));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so it is cleared before the SVG is drawn over it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

const quint32 Red = 0xffff0000;
const quint32 Clear = 0;
const quint32 TwoByOne[] = {Red, Clear};
// The picture's own size differs from the 2 by 1 drawing below, so a mix-up of the two tables
// would be noticed.
const kit::PrerenderedPicture Pictures[] = {{"a.svg", 48, 24}};
const kit::PrerenderedDrawing Drawings[] = {{"a.svg", 2, 1, TwoByOne}};

} // namespace

class TestPrerenderedPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // What the build drew is what the SVG draws, pixel for pixel, at every size a start shows.
    void buildDrawingsAreTheSvgs_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const char* name : {"1400.svg", "1401.svg", "1402.svg", "1403.svg", "1404.svg",
                                 "1405.svg", "1407.svg", "1408.svg", "1409.svg", "1410.svg",
                                 "1411.svg", "1412.svg", "1413.svg", "1416.svg", "1420.svg",
                                 "1423.svg", "1426.svg", "4011.svg", "2.svg",    "benchlight.svg"})
            for (int size : {16, 32, 64})
                QTest::addRow("%s at %d", name, size)
                    << QString::fromLatin1(name) << QSize(size, size);
        QTest::newRow("splash logo") << QStringLiteral("logo.svg") << QSize(172, 72);
        QTest::newRow("language dialog") << QStringLiteral("language.svg") << QSize(128, 128);
    }
    void buildDrawingsAreTheSvgs() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage built = kit::PrerenderedImage(kit::PicturePath(name), size);
        // Checked first, so that a drawing the tables lack is told apart from one that differs.
        QVERIFY(!built.isNull());
        QCOMPARE(built, drawnNow(name, size));
        QCOMPARE(kit::PicturePixmap(name, size).toImage(), drawnNow(name, size));
    }

    void buildKnowsEachPicturesOwnSize_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("tool") << QStringLiteral("1400.svg") << QSize(48, 48);
        QTest::newRow("logo") << QStringLiteral("logo.svg") << QSize(280, 100);
    }
    void buildKnowsEachPicturesOwnSize() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QCOMPARE(kit::PrerenderedSize(kit::PicturePath(name)), size);
    }

    // A size the build did not draw, or a picture that is not the program's own, is drawn from
    // the file when shown.
    void otherSizesAndFilesAreNotHeld_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // 48 by 48 is this picture's own size, yet no drawing of it is held: knowing a size does
        // not mean having drawn it.
        QTest::newRow("size not drawn") << QStringLiteral(":/icons/1400.svg") << QSize(48, 48);
        QTest::newRow("picture unknown") << QStringLiteral(":/icons/9999.svg") << QSize(32, 32);
        // This row and the next share the file name of a picture that is held, so the folder has
        // to count in the lookup too.
        QTest::newRow("file elsewhere") << QStringLiteral("/tmp/1400.svg") << QSize(32, 32);
        QTest::newRow("resource elsewhere") << QStringLiteral(":/other/1400.svg") << QSize(32, 32);
        QTest::newRow("empty size") << QStringLiteral(":/icons/1400.svg") << QSize();
    }
    void otherSizesAndFilesAreNotHeld() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QVERIFY(kit::PrerenderedImage(path, size).isNull());
    }

    void iconsOfSizesNotDrawnAreDrawnFromTheSvg() {
        kit::ImageManager images;
        QVERIFY(images.loadIcon(1405, kit::PicturePath(QStringLiteral("1405.svg"))));
        // Images of different formats do not compare equal even with the same pixels, hence the
        // conversion to the format drawnNow uses.
        QCOMPARE(
            images.pixmap(1405, 24).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            drawnNow(QStringLiteral("1405.svg"), QSize(24, 24)));
    }

    void tablesAreReadRowByRow() {
        const QImage found = kit::FindDrawing(Drawings, u"a.svg", QSize(2, 1));
        QCOMPARE(found.size(), QSize(2, 1));
        QCOMPARE(found.pixel(0, 0), Red);
        QCOMPARE(qAlpha(found.pixel(1, 0)), 0);
        // 1 by 2 has as many pixels as 2 by 1, so width and height must each match.
        QVERIFY(kit::FindDrawing(Drawings, u"a.svg", QSize(1, 2)).isNull());
        QVERIFY(kit::FindDrawing(Drawings, u"b.svg", QSize(2, 1)).isNull());
        QCOMPARE(kit::FindPictureSize(Pictures, u"a.svg"), QSize(48, 24));
        QVERIFY(!kit::FindPictureSize(Pictures, u"b.svg").isValid());
        QVERIFY(!kit::FindPictureSize(Pictures, u"").isValid());
    }
};

QTEST_MAIN(TestPrerenderedPictures)
#include "tst_prerenderedpictures.moc"
