#include "Pictures.h"

#include "PrerenderedPictures.h"

#include <QPainter>
#include <QSvgRenderer>

// The pictures live in the launcher's static library, whose resources must be registered by hand.
// (Q_INIT_RESOURCE only works outside every namespace.)
static void RegisterPictures() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace kit {

QString PicturePath(const QString& fileName) {
    RegisterPictures();
    return PictureFolder + fileName;
}

QIcon PictureIcon(const QString& fileName) {
    return QIcon(PicturePath(fileName));
}

QPixmap PicturePixmap(const QString& fileName, const QSize& size) {
    const QString path = PicturePath(fileName);
    if (const QImage drawn = PrerenderedImage(path, size); !drawn.isNull())
        return QPixmap::fromImage(drawn);
    QSvgRenderer renderer(path);
    if (!renderer.isValid() || size.isEmpty())
        return {};
    return DrawPicture(renderer, size);
}

QPixmap DrawPicture(QSvgRenderer& picture, const QSize& size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    picture.render(&painter);
    painter.end();
    return pixmap;
}

} // namespace kit
