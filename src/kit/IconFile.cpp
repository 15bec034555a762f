#include "IconFile.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QtEndian>

#include <algorithm>
#include <optional>

namespace kit {

namespace {

constexpr qsizetype DirectorySize = 6;
constexpr qsizetype EntrySize = 16;
constexpr qsizetype InfoHeaderSize = 40;
constexpr quint32 LargestSide = 256;
constexpr qint64 LargestFile = 4 * 1024 * 1024;
constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype PngHeaderEnd = 24; // signature, IHDR length and name, width, height

quint16 Word(const char* at) {
    return qFromLittleEndian<quint16>(at);
}
quint32 DoubleWord(const char* at) {
    return qFromLittleEndian<quint32>(at);
}

// One picture as QIcon ranks it: among pictures of one size it keeps the one whose depth is
// greatest, the first on a tie.
struct Picture {
    QImage image;
    int depth;
};

struct Entry {
    quint8 width;
    quint8 height;
    quint8 reserved;
    quint16 planes;
    quint16 bitCount;
    quint32 size;
    quint32 offset;
};

Entry ReadEntry(const char* at) {
    return {static_cast<quint8>(at[0]),
            static_cast<quint8>(at[1]),
            static_cast<quint8>(at[3]),
            Word(at + 4),
            Word(at + 6),
            DoubleWord(at + 8),
            DoubleWord(at + 12)};
}

std::optional<Picture> ReadPng(QByteArrayView data, const Entry& entry) {
    if (data.size() < PngHeaderEnd || data.sliced(12, 4) != QByteArrayView("IHDR"))
        return std::nullopt;
    const quint32 width = qFromBigEndian<quint32>(data.data() + 16);
    const quint32 height = qFromBigEndian<quint32>(data.data() + 20);
    if (width == 0 || height == 0 || width > LargestSide || height > LargestSide)
        return std::nullopt;
    QImage image = QImage::fromData(data, "png");
    if (image.size() != QSize(int(width), int(height)))
        return std::nullopt;
    // Qt ranks a PNG picture by the depth its directory entry states.
    return Picture{std::move(image), entry.bitCount};
}

// A 32-bit picture whose alpha carries the shape: Qt ignores the AND mask of such a picture, and
// a picture that is transparent throughout is left to it.
std::optional<Picture> ReadBitmap(QByteArrayView data, const Entry& entry) {
    if (data.size() < InfoHeaderSize)
        return std::nullopt;
    const char* header = data.data();
    const quint32 headerSize = DoubleWord(header);
    const quint32 bitmapWidth = DoubleWord(header + 4);
    const quint32 bitmapHeight = DoubleWord(header + 8);
    const quint16 planes = Word(header + 12);
    const quint16 bitCount = Word(header + 14);
    const quint32 compression = DoubleWord(header + 16);
    const quint32 coloursUsed = DoubleWord(header + 32);
    if (headerSize != InfoHeaderSize || planes != 1 || bitCount != 32 || entry.bitCount != 32 ||
        compression != 0 || coloursUsed != 0)
        return std::nullopt;
    // The directory's size wins over the header's, 0 standing for the header's.
    const quint32 width = entry.width != 0 ? entry.width : bitmapWidth;
    const quint32 height = entry.height != 0 ? entry.height : bitmapHeight / 2;
    if (width == 0 || width > LargestSide || height != width || bitmapWidth != width ||
        bitmapHeight != 2 * height)
        return std::nullopt;
    const qsizetype rowBytes = qsizetype(width) * 4;
    if (data.size() - InfoHeaderSize < rowBytes * qsizetype(height))
        return std::nullopt;

    QImage image(int(width), int(height), QImage::Format_ARGB32);
    if (image.isNull())
        return std::nullopt;
    // A row's BGRA bytes are its pixels' little-endian 0xAARRGGBB words.
    const char* row = header + InfoHeaderSize;
    for (int y = int(height) - 1; y >= 0; --y, row += rowBytes)
        qFromLittleEndian<quint32>(row, width, image.scanLine(y));
    // The rows of a 32-bit image follow each other without padding.
    const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
    if (std::none_of(pixels, pixels + qsizetype(width) * height,
                     [](QRgb pixel) { return qAlpha(pixel) != 0; }))
        return std::nullopt;
    return Picture{std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied), 32};
}

// The first entry must pass the test by which Qt's reader recognises an .ico file.
bool LooksLikeIcon(const Entry& first) {
    return first.reserved == 0 && first.planes <= 1 && first.bitCount <= 32 &&
           first.size >= InfoHeaderSize;
}

std::optional<Picture> ReadPicture(const QByteArray& bytes, const Entry& entry) {
    if (qint64(entry.offset) + entry.size > bytes.size())
        return std::nullopt;
    const QByteArrayView data = QByteArrayView(bytes).sliced(entry.offset, entry.size);
    if (data.startsWith(QByteArrayView(PngSignature, sizeof PngSignature - 1)))
        return ReadPng(data, entry);
    return ReadBitmap(data, entry);
}

int Area(const QSize& size) {
    return size.width() * size.height();
}

// Of two pictures QIcon takes the smaller when both cover the size, else the larger; the later
// one on a tie.
const QImage* Closer(const QSize& size, const QImage* later, const QImage* earlier) {
    const int a = Area(later->size());
    const int b = Area(earlier->size());
    const int chosen = qMin(a, b) >= Area(size) ? qMin(a, b) : qMax(a, b);
    return chosen == a ? later : earlier;
}

} // namespace

QList<QImage> ReadIconPictures(const QByteArray& bytes) {
    if (bytes.size() < DirectorySize)
        return {};
    const char* directory = bytes.constData();
    const quint16 count = Word(directory + 4);
    if (Word(directory) != 0 || Word(directory + 2) != 1 || count == 0 ||
        bytes.size() < DirectorySize + EntrySize * count)
        return {};
    // Qt stops at the first picture it cannot read, so one unread picture leaves the whole file
    // to it.
    QList<Picture> pictures;
    for (int index = 0; index < count; ++index) {
        const Entry entry = ReadEntry(directory + DirectorySize + EntrySize * index);
        if (index == 0 && !LooksLikeIcon(entry))
            return {};
        std::optional<Picture> picture = ReadPicture(bytes, entry);
        if (!picture)
            return {};
        const auto same = std::find_if(pictures.begin(), pictures.end(), [&](const Picture& kept) {
            return kept.image.size() == picture->image.size();
        });
        if (same == pictures.end())
            pictures.append(std::move(*picture));
        else if (picture->depth > same->depth)
            *same = std::move(*picture);
    }
    QList<QImage> images;
    images.reserve(pictures.size());
    for (Picture& picture : pictures)
        images.append(std::move(picture.image));
    return images;
}

QPixmap IconPixmap(const QList<QImage>& pictures, const QSize& size) {
    const QImage* best = nullptr;
    for (const QImage& picture : pictures)
        best = best ? Closer(size, &picture, best) : &picture;
    if (!best)
        return {};
    QPixmap pixmap = QPixmap::fromImage(*best);
    QSize fitted = pixmap.size();
    if (!fitted.isNull() && (fitted.width() > size.width() || fitted.height() > size.height()))
        fitted.scale(size, Qt::KeepAspectRatio);
    if (pixmap.size() != fitted)
        pixmap = pixmap.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}

QPixmap LoadIconFile(const QString& path, const QSize& size) {
    // QIcon looks for larger pictures on a high-density display and picks by the file's suffix.
    if (size.width() <= 0 || size.height() <= 0 || qGuiApp->devicePixelRatio() > 1.0 ||
        QFileInfo(path).suffix() != QLatin1String("ico"))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestFile)
        return {};
    // Only what the file holds is read: a buffer of the whole limit would be mapped and unmapped.
    return IconPixmap(ReadIconPictures(file.read(file.size())), size);
}

} // namespace kit
