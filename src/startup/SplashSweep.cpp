#include "SplashSweep.h"

#include <QPainter>

namespace {
constexpr int CycleMs = 1400;
constexpr qreal SegmentShare = 0.25; // the segment's width as a share of the track
} // namespace

SplashSweep::SplashSweep(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    animation.setStartValue(0.0);
    animation.setEndValue(1.0);
    animation.setDuration(CycleMs);
    animation.setLoopCount(-1);
    animation.setEasingCurve(QEasingCurve::InOutSine);
    connect(&animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        position = value.toReal();
        update();
    });
}

void SplashSweep::showEvent(QShowEvent* event) {
    animation.start();
    QWidget::showEvent(event);
}

void SplashSweep::hideEvent(QHideEvent* event) {
    animation.stop();
    QWidget::hideEvent(event);
}

void SplashSweep::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(0, height() / 2.0 - 2, 0, -(height() / 2.0 - 2));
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
