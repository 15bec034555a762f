#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's own pictures (data/icons, compiled in under ":/icons/"), named by id or by name:
// "1400.svg" for a tool's command id, "4011.svg", "2.svg", "benchlight.svg", "language.svg",
// "logo.svg".
namespace kit {

// The resource path of a picture, such as ":/icons/1400.svg".
QString PicturePath(const QString& fileName);
QIcon PictureIcon(const QString& fileName);
// The picture drawn at the given size (in device-independent pixels); null when it is missing.
QPixmap PicturePixmap(const QString& fileName, const QSize& size);

} // namespace kit
