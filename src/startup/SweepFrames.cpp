#include "SweepFrames.h"

#include <QPainter>
#include <cstring>

bool SweepFrames::holds(QSize size, QImage::Format format, QColor background) const {
    return !frames.isNull() && frameSize == size && frames.format() == format &&
           drawnOn == background;
}

void SweepFrames::prepare(QSize size, QImage::Format format, QColor background, int count,
                          const DrawFrame& draw) {
    if (holds(size, format, background))
        return;
    frameSize = size;
    drawnOn = background;
    frames = QImage(size.width(), size.height() * count, format);
    QPainter painter(&frames);
    for (int frame = 0; frame < count; ++frame) {
        painter.save();
        painter.translate(0, frame * size.height());
        painter.setClipRect(QRect(QPoint(), size));
        draw(painter, frame);
        painter.restore();
    }
}

void SweepFrames::copyTo(QImage& target, QPoint place, int frame) const {
    const qsizetype rowBytes = qsizetype(frameSize.width()) * frames.depth() / 8;
    const qsizetype offset = qsizetype(place.x()) * target.depth() / 8;
    for (int row = 0; row < frameSize.height(); ++row)
        std::memcpy(target.scanLine(place.y() + row) + offset,
                    frames.constScanLine(frame * frameSize.height() + row), rowBytes);
}
