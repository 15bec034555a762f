#include "PictureIconEngine.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace kit {

PictureIconEngine::PictureIconEngine(std::shared_ptr<QSvgRenderer> picture)
    : picture(std::move(picture)) {}

// Drawn as Qt's own picture icons are: the picture's proportions kept within the size, and the
// style's look for the disabled, active and selected modes.
QPixmap PictureIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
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
    QPixmap result(actual);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    picture->render(&painter);
    painter.end();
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

void PictureIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                              QIcon::State state) {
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
    if (!picture || !picture->isValid())
        return {};
    QSize actual = picture->defaultSize();
    if (!actual.isNull())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QIconEngine* PictureIconEngine::clone() const {
    return new PictureIconEngine(*this);
}

QString PictureIconEngine::key() const {
    return QStringLiteral("benchlight-picture");
}

bool PictureIconEngine::isNull() {
    return !picture || !picture->isValid() || picture->defaultSize().isEmpty();
}

} // namespace kit
