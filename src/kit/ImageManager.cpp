#include "ImageManager.h"

#include <QFile>

namespace kit {

ImageManager::ImageManager(QObject* parent) : QObject(parent) {}

void ImageManager::addIcon(qint32 id, const QIcon& icon) {
    if (icon.isNull())
        return;
    icons.insert(id, icon);
}

bool ImageManager::loadIcon(qint32 id, const QString& path) {
    if (!QFile::exists(path))
        return false;
    const QIcon read(path);
    if (read.pixmap(Large).isNull())
        return false;
    icons.insert(id, read);
    return true;
}

QPixmap ImageManager::pixmap(qint32 id, int size) const {
    const auto it = icons.constFind(id);
    return it == icons.constEnd() ? QPixmap() : it->pixmap(size);
}

} // namespace kit
