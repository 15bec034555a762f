#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QSvgRenderer;

// The program's own pictures (data/icons, compiled in under ":/icons/"), named by id or by name:
// "1400.svg" for a tool's command id, "4011.svg", "2.svg", "benchlight.svg", "language.svg",
// "logo.svg".
namespace kit {

// Where the pictures are compiled in.
inline constexpr QLatin1String PictureFolder(":/icons/");

// The resource path of a picture, such as ":/icons/1400.svg".
QString PicturePath(const QString& fileName);
QIcon PictureIcon(const QString& fileName);
// The picture drawn at the given size (in device-independent pixels); null when it is missing.
QPixmap PicturePixmap(const QString& fileName, const QSize& size);
// The picture stretched over a transparent pixmap of exactly that size, as the program draws an
// SVG the build did not draw at that size.
QPixmap DrawPicture(QSvgRenderer& picture, const QSize& size);

} // namespace kit
