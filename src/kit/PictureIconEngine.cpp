/*
 * Draws an icon from a picture file at whatever size is asked for. A request is fitted to the
 * picture's natural proportions, then served from the drawings already made, a prerendered image
 * or the SVG renderer, in that order of preference. The SVG is parsed only when neither its size
 * nor its pixels are available prerendered.
 */
#include "PictureIconEngine.h"

#include "Pictures.h"
#include "PrerenderedPictures.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace kit {

PictureIconEngine::Source::Source(const QString& path) : path(path) {
    naturalSize = PrerenderedSize(path);
    if (naturalSize.isValid())
        return;
    // An unreadable file leaves naturalSize invalid, which isNull() reports and which makes
    // pixmap() return an empty picture.
    if (QSvgRenderer* picture = renderer(); picture && picture->isValid())
        naturalSize = picture->defaultSize();
}

QSvgRenderer* PictureIconEngine::Source::renderer() {
    if (!parsed)
        parsed = std::make_unique<QSvgRenderer>(path);
    return parsed.get();
}

PictureIconEngine::PictureIconEngine(const QString& path)
    : source(std::make_shared<Source>(path)) {}

// Drawn as Qt's own picture icons are: the picture's proportions kept within the size, and the
// style's look for the disabled, active and selected modes.
QPixmap PictureIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    // The key uses the requested size, not the fitted one: 32 by 32, Normal and Off gives
    // "32x32:0:1".
    const QString key = QStringLiteral("%1x%2:%3:%4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(int(mode))
                            .arg(int(state));
    if (const auto found = drawn.constFind(key); found != drawn.constEnd())
        return *found;
    const QSize actual = drawnSize(size);
    if (actual.isEmpty())
        return {};
    QPixmap result = draw(actual);
    if (mode != QIcon::Normal) {
        if (const QStyle* style = QApplication::style()) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            result = style->generatedIconPixmap(mode, result, &option);
        }
    }
    drawn.insert(key, result);
    return result;
}

QPixmap PictureIconEngine::draw(const QSize& size) {
    if (const QImage prerendered = PrerenderedImage(source->path, size); !prerendered.isNull())
        return QPixmap::fromImage(prerendered);
    // A picture whose size was known beforehand is parsed here, the first time a size without a
    // prerendered image is drawn.
    return DrawPicture(*source->renderer(), size);
}

void PictureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
    // Asks for device pixels: a 16-pixel rect at ratio 2 gets a 32-pixel drawing, which stays
    // sharp when painted into the rect.
    QSize size = rect.size();
    if (painter->device())
        size *= painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(size, mode, state));
}

// The size a drawing would have, found without drawing it: widgets ask for sizes they never show.
QSize PictureIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const QSize actual = drawnSize(size);
    return actual.isEmpty() ? QSize() : actual;
}

QSize PictureIconEngine::drawnSize(const QSize& size) const {
    if (source->naturalSize.isEmpty())
        return {};
    // Scales up as well as down: a 48 by 24 picture asked for at 32 by 32 becomes 32 by 16.
    return source->naturalSize.scaled(size, Qt::KeepAspectRatio);
}

QIconEngine* PictureIconEngine::clone() const {
    // The copy shares the source, so a parsed renderer serves both engines.
    return new PictureIconEngine(*this);
}

QString PictureIconEngine::key() const {
    return QStringLiteral("benchlight-picture");
}

bool PictureIconEngine::isNull() {
    return source->naturalSize.isEmpty();
}

} // namespace kit
