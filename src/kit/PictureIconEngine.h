#pragma once

#include <QHash>
#include <QIconEngine>
#include <QPixmap>
#include <memory>

class QSvgRenderer;

namespace kit {

// An icon drawn from a picture parsed once: each size is drawn on first use and kept, so the
// ribbon, the menus, the status bar and the board share the drawings of one parse.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(std::shared_ptr<QSvgRenderer> picture);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    // The picture's proportions kept within the size asked for.
    QSize drawnSize(const QSize& size) const;

    std::shared_ptr<QSvgRenderer> picture;
    QHash<QString, QPixmap> drawn;
};

} // namespace kit
