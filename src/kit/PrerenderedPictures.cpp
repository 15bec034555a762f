/*
 * Looks up pictures and their sizes in fixed tables, which spares a caller the parsing of the SVG.
 * The path functions strip the resource folder and hand the file name to the table functions,
 * which scan from the start. A foreign path becomes an empty name, which matches nothing.
 */
#include "PrerenderedPictures.h"

#include "Pictures.h"

namespace kit {

namespace {

// The file name of one of the program's own pictures, or nothing.
QStringView OwnPicture(const QString& path) {
    // ":/icons/1400.svg" loses its 8 leading characters and becomes "1400.svg"; the view points
    // into path, which must outlive it.
    return path.startsWith(PictureFolder) ? QStringView(path).mid(PictureFolder.size())
                                          : QStringView();
}

} // namespace

QSize FindPictureSize(std::span<const PrerenderedPicture> table, QStringView fileName) {
    if (fileName.isEmpty())
        return {};
    for (const PrerenderedPicture& picture : table)
        if (fileName == QLatin1String(picture.fileName))
            return QSize(picture.width, picture.height);
    return {};
}

QImage FindDrawing(std::span<const PrerenderedDrawing> table, QStringView fileName,
                   const QSize& size) {
    if (fileName.isEmpty() || size.isEmpty())
        return {};
    // The image wraps the table's pixels without copying, so the table must outlive it. A row 16
    // pixels wide takes 16 * 4 = 64 bytes.
    for (const PrerenderedDrawing& drawing : table)
        if (drawing.width == size.width() && drawing.height == size.height() &&
            fileName == QLatin1String(drawing.fileName))
            return QImage(reinterpret_cast<const uchar*>(drawing.pixels), drawing.width,
                          drawing.height, drawing.width * qsizetype(sizeof(quint32)),
                          QImage::Format_ARGB32_Premultiplied);
    return {};
}

QSize PrerenderedSize(const QString& path) {
    return FindPictureSize(std::span(PrerenderedPictures, PrerenderedPictureCount),
                           OwnPicture(path));
}

QImage PrerenderedImage(const QString& path, const QSize& size) {
    return FindDrawing(std::span(PrerenderedDrawings, PrerenderedDrawingCount), OwnPicture(path),
                       size);
}

} // namespace kit
