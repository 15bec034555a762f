/*
 * Paints one coloured tile with a picture and reports, by its index, when the pointer enters it or
 * a left click ends on it. The two highlight settings come from outside; a changed value schedules
 * a repaint, and paintEvent reads both.
 */
#include "Tile.h"

#include <QMouseEvent>
#include <QPainter>

Tile::Tile(int index, const QColor& background, const QPixmap& picture, int pictureOffset,
           QWidget* parent)
    : QWidget(parent), tileIndex(index), colour(background), image(picture), offset(pictureOffset) {
    // Keeps mouse events on the tile from going on to the parent widget.
    setAttribute(Qt::WA_NoMousePropagation);
    setCursor(Qt::PointingHandCursor);
}

void Tile::setHighlight1(int value) {
    if (setting1 == value)
        return;
    setting1 = value;
    update();
}

void Tile::setHighlight2(int value) {
    if (setting2 == value)
        return;
    setting2 = value;
    update();
}

// Setting 1 brightens the colour (by 3 % per step); setting 2 draws a white frame that many
// pixels wide just inside a darker edge, so that it shows on a light board as well.
void Tile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // A setting of 5 gives lighter(115). The picture is drawn on top afterwards and is not
    // brightened.
    painter.fillRect(rect(), setting1 > 0 ? colour.lighter(100 + 3 * setting1) : colour);
    if (!image.isNull())
        painter.drawPixmap(offset, offset, image);
    if (setting2 > 0) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour.darker(160), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        QPen frame(QColor(255, 255, 255, 235), setting2);
        frame.setJoinStyle(Qt::MiterJoin);
        painter.setPen(frame);
        // A pen is centred on its line. With setting2 = 4 the inset is 3, so the frame spans 1 to
        // 5 pixels from the edge and leaves the outer dark line visible.
        const qreal inset = 1 + setting2 / 2.0;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
}

void Tile::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    Q_EMIT entered(tileIndex);
}

void Tile::mouseReleaseEvent(QMouseEvent* event) {
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked(tileIndex);
}
