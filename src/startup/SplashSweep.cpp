#include "SplashSweep.h"

#include <QEasingCurve>
#include <QPaintEvent>
#include <QPainter>

namespace {
constexpr qreal SegmentShare = 0.25; // the segment's width as a share of the track
} // namespace

SplashSweep::SplashSweep(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The sweep paints its own background, so a frame never repaints the splash beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    frames.setInterval(FrameMs);
    connect(&frames, &QTimer::timeout, this, &SplashSweep::nextFrame);
}

qreal SplashSweep::Position(qint64 elapsedMs) {
    static const QEasingCurve curve(QEasingCurve::InOutSine);
    return curve.valueForProgress(qreal(elapsedMs % CycleMs) / CycleMs);
}

void SplashSweep::showEvent(QShowEvent* event) {
    clock.start();
    position = 0.0;
    frames.start();
    QWidget::showEvent(event);
}

void SplashSweep::hideEvent(QHideEvent* event) {
    frames.stop();
    QWidget::hideEvent(event);
}

void SplashSweep::nextFrame() {
    position = Position(clock.elapsed());
    // Only the track changes from frame to frame. It is drawn at once: a deferred update would
    // wake the event loop a second time for every frame.
    repaint(track().toAlignedRect());
}

QRectF SplashSweep::track() const {
    return QRectF(rect()).adjusted(0, height() / 2.0 - 2, 0, -(height() / 2.0 - 2));
}

void SplashSweep::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(backgroundRole()));
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = this->track();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawRoundedRect(track, 2, 2);

    // The segment enters from the left and leaves on the right, clipped to the track.
    const qreal segment = track.width() * SegmentShare;
    const qreal left = track.left() - segment + position * (track.width() + segment);
    painter.setClipRect(track);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRoundedRect(QRectF(left, track.top(), segment, track.height()), 2, 2);
}
