#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <span>

// The program's pictures as the build drew them (tools/RenderPictures), at the sizes they are
// shown in at 96 dpi: the icons at 16, 32 and 64 pixels, the splash's logo and the language
// dialog's picture. A drawing is the SVG stretched over a transparent picture of exactly its size,
// in premultiplied ARGB32, as the program draws one itself.
namespace kit {

struct PrerenderedPicture {
    const char* fileName; // "1400.svg"
    int width;            // the SVG's own size
    int height;
};

struct PrerenderedDrawing {
    const char* fileName;
    int width;
    int height;
    const quint32* pixels; // width * height, row by row
};

// The tables the build writes.
extern const PrerenderedPicture PrerenderedPictures[];
extern const qsizetype PrerenderedPictureCount;
extern const PrerenderedDrawing PrerenderedDrawings[];
extern const qsizetype PrerenderedDrawingCount;

// The picture's own size, from a table; invalid when the table does not hold it.
QSize FindPictureSize(std::span<const PrerenderedPicture> table, QStringView fileName);
// The drawing of the picture at exactly that size, sharing the table's pixels; null when the
// table does not hold it.
QImage FindDrawing(std::span<const PrerenderedDrawing> table, QStringView fileName,
                   const QSize& size);

// The same, over the build's tables, for a picture named by its resource path (":/icons/1400.svg");
// any other path is not held.
QSize PrerenderedSize(const QString& path);
QImage PrerenderedImage(const QString& path, const QSize& size);

} // namespace kit
