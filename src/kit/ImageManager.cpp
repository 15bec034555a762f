#include "ImageManager.h"

#include "PictureIconEngine.h"

#include <QFile>

namespace kit {

ImageManager::ImageManager(QObject* parent) : QObject(parent) {}

void ImageManager::addIcon(qint32 id, const QIcon& icon) {
    if (icon.isNull())
        return;
    icons.insert(id, icon);
}

bool ImageManager::loadIcon(qint32 id, const QString& path) {
    if (const auto known = pictures.constFind(path); known != pictures.constEnd()) {
        icons.insert(id, *known);
        return true;
    }
    if (!QFile::exists(path))
        return false;
    // A picture is drawn only at the sizes it is shown in, so an SVG is judged by its size (read
    // by the build for the program's own, else by a parse); pictures of other kinds are read as
    // Qt reads any icon file.
    const bool svg = path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    const QIcon read = svg ? QIcon(new PictureIconEngine(path)) : QIcon(path);
    if (read.isNull() || (!svg && read.pixmap(Large).isNull()))
        return false;
    pictures.insert(path, read);
    icons.insert(id, read);
    return true;
}

QPixmap ImageManager::pixmap(qint32 id, int size) const {
    const auto it = icons.constFind(id);
    return it == icons.constEnd() ? QPixmap() : it->pixmap(size);
}

} // namespace kit
