#pragma once

#include "startup/SweepFrames.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QPainter;

// The splash's endless progress sweep: a bright segment that runs across a thin track. It moves
// at the frame rate of an animated picture and redraws only its track, from the moment it shows
// until it hides, so that the main window builds and shows beside it without competing frames.
class SplashSweep : public QWidget {
    Q_OBJECT
public:
    static constexpr int CycleMs = 1400;
    // 10 frames a second, as an animated picture turns: every frame wakes the program.
    static constexpr int FrameMs = 100;
    // A turn is a whole number of frames, so that the frames of one turn serve every turn.
    static constexpr int FramesPerCycle = CycleMs / FrameMs;
    static_assert(CycleMs % FrameMs == 0);

    explicit SplashSweep(QWidget* parent = nullptr);

    // The segment's left edge (0..1 across the track and beyond) at a time since the sweep began.
    static qreal Position(qint64 elapsedMs);
    // The frame of the turn that shows at a time since the sweep began: the nearest frame time.
    static int FrameAt(qint64 elapsedMs);
    bool isRunning() const { return frames.isActive(); }
    int frameInterval() const { return frames.interval(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QRectF track() const;
    // Draws the track's area in the sweep's own coordinates as it looks in a frame.
    void draw(QPainter& painter, const QRect& area, int frame) const;
    void nextFrame();
    // Shows the frame straight from the prepared frames when the backing store allows it.
    bool copyFrame(QImage& target, const QRect& place);

    QTimer frames;
    QElapsedTimer clock;
    int shownFrame = 0;
    SweepFrames prepared;
};
