#pragma once

#include <QHash>
#include <QIconEngine>
#include <QPixmap>
#include <QSize>
#include <memory>

class QSvgRenderer;

namespace kit {

// An icon drawn from an SVG picture: each size is drawn on first use and kept, so the ribbon, the
// menus, the status bar and the board share the drawings. A size the build drew already
// (PrerenderedPictures) is copied, and the picture is parsed only for a size it did not draw.
class PictureIconEngine : public QIconEngine {
public:
    // A picture that cannot be read gives a null icon.
    explicit PictureIconEngine(const QString& path);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override;
    bool isNull() override;

private:
    // The picture file, parsed once when a drawing needs it; its copies share it.
    struct Source {
        explicit Source(const QString& path);
        QSvgRenderer* renderer();

        QString path;
        QSize naturalSize; // empty when the picture cannot be read
        std::unique_ptr<QSvgRenderer> parsed;
    };

    // The picture's proportions kept within the size asked for.
    QSize drawnSize(const QSize& size) const;
    QPixmap draw(const QSize& size);

    std::shared_ptr<Source> source;
    QHash<QString, QPixmap> drawn;
};

} // namespace kit
