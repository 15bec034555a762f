/*
 * Draws the pictures of the tools and a handful of fixed ones by file name, and checks that each
 * exists, parses as SVG and comes out at the size asked for.
 */
#include "kit/Pictures.h"
#include "mainwindow/ToolCatalogue.h"

#include <QFile>
#include <QImage>
#include <QSvgRenderer>
#include <QTest>

class TestPictures : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyPictureDraws_data() {
        QTest::addColumn<QString>("name");
        for (const ToolCatalogue::Tool& tool : ToolCatalogue::Tools())
            QTest::newRow(qPrintable(QString::number(tool.commandId)))
                << QString::number(tool.commandId) + QStringLiteral(".svg");
        for (const char* name : {"4011.svg", "2.svg", "benchlight.svg", "language.svg", "logo.svg"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void everyPictureDraws() {
        QFETCH(QString, name);
        const QString path = kit::PicturePath(name);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY(QSvgRenderer(path).isValid());
        const QImage image = kit::PicturePixmap(name, QSize(64, 64)).toImage();
        QCOMPARE(image.size(), QSize(64, 64));
        // The centre must hold some paint and the corner must not be fully opaque, so neither a
        // blank picture nor a solid square passes.
        QVERIFY(qAlpha(image.pixel(32, 32)) > 0);
        QVERIFY(qAlpha(image.pixel(0, 0)) < 255);
    }

    void missingPictureGivesNothing() {
        // An unknown name gives a null pixmap, not a blank one of 32 by 32.
        QVERIFY(kit::PicturePixmap(QStringLiteral("9999.svg"), QSize(32, 32)).isNull());
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
