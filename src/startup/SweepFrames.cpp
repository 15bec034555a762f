/*
 * Draws a run of equal-sized frames into one tall image, then shows a frame by copying its rows
 * into another image. prepare also fixes the frame size that copyTo works with, so it has to come
 * first.
 */
#include "SweepFrames.h"

#include <QPainter>
#include <cstring>

void SweepFrames::prepare(QSize size, QImage::Format format, int count, const DrawFrame& draw) {
    frameSize = size;
    frames = QImage(size.width(), size.height() * count, format);
    QPainter painter(&frames);
    for (int frame = 0; frame < count; ++frame) {
        // Saving and restoring gives every frame the same starting state, whatever the callback
        // does to the painter.
        painter.save();
        painter.translate(0, frame * size.height());
        painter.setClipRect(QRect(QPoint(), size));
        draw(painter, frame);
        painter.restore();
    }
}

bool SweepFrames::copyTo(QImage& target, QPoint place, int frame) const {
    if (frames.isNull() || frames.format() != target.format())
        return false;
    // At 32 bits a pixel, a width of 256 makes 1024 bytes. Rows are copied singly because the two
    // images can have different strides.
    const qsizetype rowBytes = qsizetype(frameSize.width()) * frames.depth() / 8;
    uchar* to = target.bits() + place.y() * target.bytesPerLine() + place.x() * frames.depth() / 8;
    const uchar* from = frames.constScanLine(frame * frameSize.height());
    for (int row = 0; row < frameSize.height(); ++row)
        std::memcpy(to + row * target.bytesPerLine(), from + row * frames.bytesPerLine(), rowBytes);
    return true;
}
