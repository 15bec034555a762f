#include "SplashSweep.h"

#include <QBackingStore>
#include <QEasingCurve>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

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

int SplashSweep::FrameAt(qint64 elapsedMs) {
    return int((elapsedMs + FrameMs / 2) / FrameMs % FramesPerCycle);
}

void SplashSweep::showEvent(QShowEvent* event) {
    clock.start();
    shownFrame = 0;
    frames.start();
    QWidget::showEvent(event);
}

void SplashSweep::hideEvent(QHideEvent* event) {
    frames.stop();
    QWidget::hideEvent(event);
}

void SplashSweep::nextFrame() {
    shownFrame = FrameAt(clock.elapsed());
    // Only the track changes from frame to frame, and nothing lies over it: each frame goes
    // straight into the window's backing store and shows, without a pass through the widget
    // repaint machinery, which costs a start more than the drawing itself. The paint event draws
    // the same picture whenever the splash is painted as a whole.
    const QRect area = track().toAlignedRect();
    QWidget* top = window();
    QBackingStore* store = top->backingStore();
    if (!store || !top->windowHandle() || !top->windowHandle()->isExposed() || !isVisible()) {
        repaint(area);
        return;
    }
    const QPoint offset = mapTo(top, QPoint());
    const QRect place = area.translated(offset);
    store->beginPaint(place);
    QPaintDevice* device = store->paintDevice();
    if (device->devType() != QInternal::Image || !copyFrame(*static_cast<QImage*>(device), place)) {
        QPainter painter(device);
        painter.translate(offset);
        painter.setClipRect(area);
        draw(painter, area, shownFrame);
    }
    store->endPaint();
    store->flush(place, top->windowHandle());
}

bool SplashSweep::copyFrame(QImage& target, const QRect& place) {
    // A scaled store has device pixels of its own; the painter serves it.
    if (target.devicePixelRatio() != 1.0 || !target.rect().contains(place))
        return false;
    if (prepared.copyTo(target, place.topLeft(), shownFrame))
        return true;
    const QRect area = track().toAlignedRect();
    prepared.prepare(area.size(), target.format(), FramesPerCycle,
                     [&](QPainter& painter, int frame) {
                         painter.translate(-area.topLeft());
                         draw(painter, area, frame);
                     });
    return prepared.copyTo(target, place.topLeft(), shownFrame);
}

// The prepared frames show the sweep at its size and in its colours.
void SplashSweep::resizeEvent(QResizeEvent* event) {
    prepared.clear();
    QWidget::resizeEvent(event);
}

void SplashSweep::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange)
        prepared.clear();
    QWidget::changeEvent(event);
}

QRectF SplashSweep::track() const {
    return QRectF(rect()).adjusted(0, height() / 2.0 - 2, 0, -(height() / 2.0 - 2));
}

void SplashSweep::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    draw(painter, event->rect(), shownFrame);
}

void SplashSweep::draw(QPainter& painter, const QRect& area, int frame) const {
    painter.fillRect(area, palette().color(backgroundRole()));
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = this->track();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 60));
    painter.drawRoundedRect(track, 2, 2);

    // The segment enters from the left and leaves on the right, clipped to the track.
    const qreal segment = track.width() * SegmentShare;
    const qreal position = Position(qint64(frame) * FrameMs);
    const qreal left = track.left() - segment + position * (track.width() + segment);
    painter.setClipRect(track);
    painter.setBrush(QColor(255, 255, 255, 220));
    painter.drawRoundedRect(QRectF(left, track.top(), segment, track.height()), 2, 2);
}
