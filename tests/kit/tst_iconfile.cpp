/*
 * Checks the kit's own .ico reader against Qt's: whatever it accepts must come out pixel for pixel
 * as QIcon draws the same file, and whatever it does not accept must give nothing, so that
 * CommandBars falls back to QIcon. The helpers build pictures and wrap them into .ico bytes in
 * memory, the tests change single fields of those bytes, and write() puts the result into a
 * temporary folder, because both readers are compared on a file path. The expected picture comes
 * from Qt at run time, not from stored images.
 */
#include "TestFiles.h"
#include "kit/CommandBars.h"
#include "kit/IconFile.h"

#include <QBuffer>
#include <QFile>
#include <QIcon>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A small .ico writer: each part is one picture's bytes and what its directory entry says.
struct Part {
    // The fields below go into the directory entry as given and are not checked against these
    // bytes, so a test can make the two disagree, such as a PNG that states a depth of 8 or 0.
    QByteArray data;
    int width;
    int height;
    quint16 bitCount;
};

// The byte order is fixed here instead of taken from the machine. The length is passed to append()
// because the bytes may be zero, which would otherwise end the text early.
void AppendWord(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void AppendDoubleWord(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

// Writes a 6-byte header, one 16-byte entry for each part, then the data in the same order. With
// one part the data starts at 22, with two at 38. For a single entry the fields lie at 6 width, 7
// height, 9 reserved, 10 planes, 12 depth, 14 size and 18 offset; the tests that patch bytes rely
// on these positions.
QByteArray IcoFile(const QList<Part>& parts) {
    QByteArray out;
    AppendWord(out, 0);
    AppendWord(out, 1);
    AppendWord(out, quint16(parts.size()));
    // Entries hold positions counted from the start of the file, so the first one must skip the
    // header and the whole directory.
    quint32 offset = quint32(6 + 16 * parts.size());
    for (const Part& part : parts) {
        out.append(char(part.width & 0xff)); // 256 is written as 0
        out.append(char(part.height & 0xff));
        out.append(char(0));
        out.append(char(0));
        AppendWord(out, 1);
        AppendWord(out, part.bitCount);
        AppendDoubleWord(out, quint32(part.data.size()));
        AppendDoubleWord(out, offset);
        offset += quint32(part.data.size());
    }
    for (const Part& part : parts)
        out.append(part.data);
    return out;
}

// The 40-byte bitmap header. Within it the width lies at 4, the height at 8, the compression at 16
// and the colours used at 32; in a file with one picture, add 22 to each.
QByteArray InfoHeader(int width, int height, quint16 bitCount, quint32 compression = 0,
                      quint32 coloursUsed = 0) {
    QByteArray out;
    AppendDoubleWord(out, 40);
    AppendDoubleWord(out, quint32(width));
    // An icon's bitmap states twice its height, because the rows of the AND mask are counted along
    // with the pixel rows: 32 becomes 64.
    AppendDoubleWord(out, quint32(2 * height));
    AppendWord(out, 1);
    AppendWord(out, bitCount);
    AppendDoubleWord(out, compression);
    AppendDoubleWord(out, 0);
    AppendDoubleWord(out, 0);
    AppendDoubleWord(out, 0);
    AppendDoubleWord(out, coloursUsed);
    AppendDoubleWord(out, 0);
    return out;
}

QByteArray AndMask(int width, int height) {
    // One bit for each pixel, with rows rounded up to whole 32-bit units: a width of 20 takes 4
    // bytes a row and 48 takes 8. Zero bits mask nothing out.
    return QByteArray(((width + 31) / 32) * 4 * height, '\0');
}

// The picture as a 32-bit bitmap: BGRA rows from the bottom, then the AND mask.
QByteArray Bitmap32(const QImage& picture) {
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    QByteArray out = InfoHeader(argb.width(), argb.height(), 32);
    for (int y = argb.height() - 1; y >= 0; --y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            out.append(char(qBlue(pixel)));
            out.append(char(qGreen(pixel)));
            out.append(char(qRed(pixel)));
            out.append(char(qAlpha(pixel)));
        }
    }
    return out + AndMask(argb.width(), argb.height());
}

QByteArray Bitmap24(const QImage& picture) {
    QByteArray out = InfoHeader(picture.width(), picture.height(), 24);
    // Rows are filled up to a multiple of 4 bytes. A width of 5 gives 15 bytes and 1 of padding;
    // the outer remainder turns 4 into 0 for a width such as 32, whose 96 bytes already fit.
    const int padding = (4 - (picture.width() * 3) % 4) % 4;
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            out.append(char(qBlue(pixel)));
            out.append(char(qGreen(pixel)));
            out.append(char(qRed(pixel)));
        }
        out.append(QByteArray(padding, '\0'));
    }
    return out + AndMask(picture.width(), picture.height());
}

// Rows get no padding here, so the side must be a multiple of 4, as the 32 and 16 used below are.
QByteArray Bitmap8(int side) {
    QByteArray out = InfoHeader(side, side, 8, 0, 256);
    for (int colour = 0; colour < 256; ++colour)
        AppendDoubleWord(out, quint32(colour * 0x010101));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            out.append(char((x * 7 + y * 3) & 0xff));
    return out + AndMask(side, side);
}

QByteArray Png(const QImage& picture) {
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return out;
}

// A picture whose every pixel differs from its neighbours', with opaque, clear and partly
// transparent parts, so that a wrong row order, channel order or premultiplication shows.
QImage Varied(int width, int height, int seed) {
    QImage picture(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The left quarter is opaque, the rest of the top quarter is clear, and elsewhere
            // alpha follows the position: in a 32 by 32 picture the pixel at 10, 10 gets 130 + 70
            // = 200. The seed changes the colours only, so two pictures in one file can be told
            // apart.
            const int alpha = x < width / 4 ? 255 : y < height / 4 ? 0 : (x * 13 + y * 7) & 0xff;
            picture.setPixel(x, y,
                             qRgba((x * 9 + seed) & 0xff, (y * 5 + seed * 3) & 0xff,
                                   (x * y + seed * 7) & 0xff, alpha));
        }
    return picture;
}

QImage Opaque(int side, int seed) {
    QImage picture = Varied(side, side, seed);
    // The fill replaces every pixel, leaving one solid colour with full alpha whose red is the
    // seed.
    picture.fill(QColor(seed & 0xff, 40, 200));
    return picture;
}

QImage Clear(int side) {
    QImage picture(side, side, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the clear picture has to be filled.
    picture.fill(Qt::transparent);
    return picture;
}

// Works on a copy, so one good file can serve many rows. Replacing as many bytes as are given
// keeps the length and the position of every later field.
QByteArray Patched(QByteArray bytes, qsizetype at, const QByteArray& with) {
    bytes.replace(at, with.size(), with);
    return bytes;
}

QByteArray DoubleWordBytes(quint32 value) {
    QByteArray out;
    AppendDoubleWord(out, value);
    return out;
}

// The reference for every comparison: the picture Qt alone gives for the file, null if it can read
// nothing.
QImage QtPicture(const QString& path, const QSize& size) {
    return QIcon(path).pixmap(size.width(), size.height()).toImage();
}

} // namespace

class TestIconFile : public QObject {
    Q_OBJECT

    QTemporaryDir folder;

    // Tests that give no name write over the same file in turn. A failed write gives an empty
    // path.
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("test.ico")) {
        const QString path = folder.filePath(name);
        return TestFiles::WriteFile(path, bytes) ? path : QString();
    }

    // A failed check returns from this helper only; the calling test is marked as failed but runs
    // on. Size and format come before the pixels, so the report says which of them differs.
    static void compareWithQt(const QString& path, const QSize& size) {
        const QImage expected = QtPicture(path, size);
        QVERIFY(!expected.isNull());
        const QImage actual = kit::LoadIconFile(path, size).toImage();
        QVERIFY2(!actual.isNull(), "the file was left to QIcon");
        QCOMPARE(actual.size(), expected.size());
        QCOMPARE(actual.format(), expected.format());
        QCOMPARE(actual, expected);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(folder.isValid()); }

    void demoIconDrawsAsQIconDraws() {
        // The macro must be a string literal, since the compiler joins it to the path that
        // follows.
        const QString path =
            QStringLiteral(BENCHLIGHT_BINARY_DIR "/demo/Benchlight/benchlight.ico");
        QVERIFY2(QFile::exists(path), qPrintable(path));
        compareWithQt(path, QSize(24, 24));
        QCOMPARE(kit::LoadIconFile(path, QSize(24, 24)).size(), QSize(24, 24));
    }

    // Each row gives the file, the size asked for and the size expected, which differ where a
    // picture is not scaled up or is not square.
    void readIconDrawsAsQIconDraws_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("drawn");
        const QSize request(24, 24);
        QTest::newRow("one 256 with varied alpha")
            << IcoFile({{Bitmap32(Varied(256, 256, 1)), 256, 256, 32}}) << request << request;
        QTest::newRow("one 256 drawn at 48")
            << IcoFile({{Bitmap32(Varied(256, 256, 1)), 256, 256, 32}}) << QSize(48, 48)
            << QSize(48, 48);
        QTest::newRow("16 32 48 256 in mixed order")
            << IcoFile({{Bitmap32(Varied(48, 48, 2)), 48, 48, 32},
                        {Bitmap32(Varied(16, 16, 3)), 16, 16, 32},
                        {Bitmap32(Varied(256, 256, 4)), 256, 256, 32},
                        {Bitmap32(Varied(32, 32, 5)), 32, 32, 32}})
            << request << request;
        // Asked for 24, the file has nothing larger than 20, and the result stays 20 by 20.
        QTest::newRow("only smaller pictures: the largest, unscaled")
            << IcoFile({{Bitmap32(Varied(20, 20, 6)), 20, 20, 32},
                        {Bitmap32(Varied(16, 16, 7)), 16, 16, 32}})
            << request << QSize(20, 20);
        QTest::newRow("exactly the size") << IcoFile({{Bitmap32(Varied(48, 48, 8)), 48, 48, 32},
                                                      {Bitmap32(Varied(24, 24, 9)), 24, 24, 32}})
                                          << request << request;
        QTest::newRow("png") << IcoFile({{Png(Varied(64, 64, 10)), 64, 64, 32}}) << request
                             << request;
        QTest::newRow("png stating no depth")
            << IcoFile({{Png(Varied(64, 64, 10)), 64, 64, 0}}) << request << request;
        QTest::newRow("opaque png")
            << IcoFile({{Png(Opaque(40, 11).convertToFormat(QImage::Format_RGB32)), 40, 40, 24}})
            << request << request;
        // 64 by 32 is scaled by its longer side to 24, so the height follows as 12.
        QTest::newRow("wide png keeps its shape")
            << IcoFile({{Png(Varied(64, 32, 12)), 64, 32, 32}}) << request << QSize(24, 12);
        // In this row and the next two, either picture would come out 24 by 24, so the size proves
        // nothing; the differing seeds let the pixel comparison show which one was chosen.
        QTest::newRow("png and bitmap of one size: the deeper")
            << IcoFile({{Png(Varied(32, 32, 13)), 32, 32, 8},
                        {Bitmap32(Varied(32, 32, 14)), 32, 32, 32}})
            << request << request;
        QTest::newRow("bitmap and png of one size and depth: the first")
            << IcoFile({{Bitmap32(Varied(32, 32, 15)), 32, 32, 32},
                        {Png(Varied(32, 32, 16)), 32, 32, 32}})
            << request << request;
        QTest::newRow("deeper png after a bitmap of its size")
            << IcoFile({{Bitmap32(Varied(32, 32, 17)), 32, 32, 32},
                        {Png(Varied(32, 32, 18)), 32, 32, 64}})
            << request << request;
        // 32 x 32 and 16 x 64 are both 1024 pixels. The expected 6 by 24 can only come from the
        // second, since the first would give 24 by 24.
        QTest::newRow("equal areas: the later")
            << IcoFile({{Bitmap32(Varied(32, 32, 19)), 32, 32, 32},
                        {Png(Varied(16, 64, 20)), 16, 64, 32}})
            << request << QSize(6, 24);
    }
    void readIconDrawsAsQIconDraws() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        QFETCH(QSize, drawn);
        // Makes sure the kit's reader really took the file, so that agreement with Qt is not
        // reached by way of the fallback.
        QVERIFY(!kit::ReadIconPictures(bytes).isEmpty());
        const QString path = write(bytes);
        compareWithQt(path, size);
        QCOMPARE(kit::LoadIconFile(path, size).size(), drawn);
    }

    void otherFormsAreLeftToQt_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The valid file that most rows damage: directory entry at 6, bitmap header at 22, then
        // 4096 bytes of pixels and 128 of mask, 4286 in all.
        const QByteArray good = IcoFile({{Bitmap32(Varied(32, 32, 1)), 32, 32, 32}});
        const QByteArray png = IcoFile({{Png(Varied(32, 32, 2)), 32, 32, 32}});
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("directory cut short") << good.left(12);
        // The length is given because the text holds a zero byte, at which a plain literal would
        // end. The count now claims a second entry where the bitmap header lies.
        QTest::newRow("more entries than written") << Patched(good, 4, QByteArray("\x02\x00", 2));
        QTest::newRow("no entries") << Patched(good, 4, QByteArray("\x00\x00", 2));
        QTest::newRow("reserved not 0") << Patched(good, 0, QByteArray("\x01\x00", 2));
        QTest::newRow("cursor") << Patched(good, 2, QByteArray("\x02\x00", 2));
        QTest::newRow("offset past the end") << Patched(good, 18, DoubleWordBytes(0x7fffffff));
        // Added to the picture's size in 32 bits, this offset would wrap round to a small number
        // and appear to lie within the file.
        QTest::newRow("offset wrapping") << Patched(good, 18, DoubleWordBytes(0xffffffff));
        // The size given is that of the whole file, but the data starts at 22, so it runs 22 bytes
        // past the end.
        QTest::newRow("size past the end") << Patched(good, 14, DoubleWordBytes(good.size()));
        QTest::newRow("size too small for the pixels") << Patched(good, 14, DoubleWordBytes(100));
        // Takes away the 128 bytes of mask and the last 72 of the pixels.
        QTest::newRow("picture cut short") << good.left(good.size() - 200);
        // The directory bytes are set to 0, which stands for 256, while the header claims a width
        // of 100000.
        QTest::newRow("huge width")
            << Patched(Patched(good, 6, QByteArray("\x00\x00", 2)), 26, DoubleWordBytes(100000));
        QTest::newRow("huge height") << Patched(Patched(good, 6, QByteArray("\x00\x00", 2)), 30,
                                                DoubleWordBytes(0x80000000));
        // A negative height marks rows stored from the top; 64 is the doubled 32.
        QTest::newRow("top-down rows") << Patched(good, 30, DoubleWordBytes(quint32(-64)));
        QTest::newRow("not square") << Patched(good, 7, QByteArray("\x10", 1));
        QTest::newRow("header and directory differ") << Patched(good, 26, DoubleWordBytes(16));
        QTest::newRow("larger header") << Patched(good, 22, DoubleWordBytes(108));
        QTest::newRow("compressed") << Patched(good, 38, DoubleWordBytes(3));
        QTest::newRow("colour table") << Patched(good, 54, DoubleWordBytes(16));
        QTest::newRow("two planes") << Patched(good, 10, QByteArray("\x02\x00", 2));
        QTest::newRow("entry reserved not 0") << Patched(good, 9, QByteArray("\x01", 1));
        // The entry now says 24 bits while the bitmap header still says 32.
        QTest::newRow("directory states another depth")
            << Patched(good, 12, QByteArray("\x18\x00", 2));
        QTest::newRow("24-bit") << IcoFile({{Bitmap24(Opaque(32, 3)), 32, 32, 24}});
        QTest::newRow("palette") << IcoFile({{Bitmap8(32), 32, 32, 8}});
        QTest::newRow("clear throughout") << IcoFile({{Bitmap32(Clear(32)), 32, 32, 32}});
        // One picture the reader does not take is enough to leave the whole file to Qt, even with
        // a readable one before it.
        QTest::newRow("a readable picture then a palette one")
            << IcoFile({{Bitmap32(Varied(48, 48, 4)), 48, 48, 32}, {Bitmap8(16), 16, 16, 8}});
        // PNG data starts at 22 and its width 16 bytes later, after the signature and the chunk's
        // length and name. PNG stores numbers high byte first, hence the swap before the
        // little-endian write.
        QTest::newRow("huge png") << Patched(png, 22 + 16, DoubleWordBytes(qToBigEndian(4096u)));
        QTest::newRow("png cut short") << Patched(png, 14, DoubleWordBytes(45));
        // The damage starts 40 bytes into the PNG, beyond the 33 that hold its signature and
        // header, so the header still reads well.
        QTest::newRow("broken png") << Patched(png, 22 + 40, QByteArray(16, 'x'));
    }
    void otherFormsAreLeftToQt() {
        QFETCH(QByteArray, bytes);
        QVERIFY(kit::ReadIconPictures(bytes).isEmpty());
        const QString path = write(bytes);
        QVERIFY(kit::LoadIconFile(path, QSize(24, 24)).isNull());

        kit::CommandBars bars;
        const QImage expected = QtPicture(path, QSize(24, 24));
        // Qt can read some of these files and not others, so the outcome expected of CommandBars
        // is taken from Qt for each row.
        QCOMPARE(bars.loadApplicationIcon(path, 24, 24), !expected.isNull());
        if (!expected.isNull())
            QCOMPARE(bars.applicationIcon().pixmap(24, 24).toImage(), expected);
    }

    void applicationIconIsTheFilesPicture() {
        const QString path = write(IcoFile({{Bitmap32(Varied(48, 48, 5)), 48, 48, 32},
                                            {Bitmap32(Varied(256, 256, 6)), 256, 256, 32}}));
        kit::CommandBars bars;
        int themes = 0;
        connect(&bars, &kit::CommandBars::themeChanged, this, [&themes] { ++themes; });
        QVERIFY(bars.loadApplicationIcon(path, 24, 24));
        // One successful load is announced exactly once.
        QCOMPARE(themes, 1);
        QCOMPARE(bars.applicationIcon().pixmap(24, 24).toImage(), QtPicture(path, QSize(24, 24)));
    }

    // A PNG is no icon file, so LoadIconFile declines it, yet CommandBars still shows it through
    // Qt. The missing file is tried first, so the count of 0 proves that a failed load is not
    // announced.
    void missingOrOtherFilesAreLeftToQt() {
        const QString png = write(Png(Varied(32, 32, 7)), QStringLiteral("picture.png"));
        QVERIFY(kit::LoadIconFile(png, QSize(24, 24)).isNull());
        const QString missing = folder.filePath(QStringLiteral("missing.ico"));
        QVERIFY(kit::LoadIconFile(missing, QSize(24, 24)).isNull());

        kit::CommandBars bars;
        int themes = 0;
        connect(&bars, &kit::CommandBars::themeChanged, this, [&themes] { ++themes; });
        QVERIFY(!bars.loadApplicationIcon(missing, 24, 24));
        QCOMPARE(themes, 0);
        QVERIFY(bars.loadApplicationIcon(png, 24, 24));
        QCOMPARE(bars.applicationIcon().pixmap(24, 24).toImage(), QtPicture(png, QSize(24, 24)));
    }
};

QTEST_MAIN(TestIconFile)
#include "tst_iconfile.moc"
