#pragma once

#include <QImage>
#include <functional>

class QPainter;

// The frames of one turn of the sweep, drawn together once in the pixel format of the window's
// backing store. Showing a frame is then a copy of a few rows: drawing antialiased shapes on
// every wake-up costs far more, because each wake meets the painter with cold caches.
class SweepFrames {
public:
    // Draws one frame of the turn into a painter whose origin is the frame's top left corner.
    using DrawFrame = std::function<void(QPainter& painter, int frame)>;

    void prepare(QSize size, QImage::Format format, int count, const DrawFrame& draw);
    // Forgets the frames, as when what they show has changed.
    void clear() { frames = QImage(); }
    // Copies a frame into the target with its top left corner at the place, which lies within
    // the target. False, copying nothing, without frames in the target's format.
    bool copyTo(QImage& target, QPoint place, int frame) const;

private:
    QImage frames; // one below the other, the first on top
    QSize frameSize;
};
