#pragma once

#include <QVariantAnimation>
#include <QWidget>

// The splash's endless progress sweep: a bright segment that runs across a thin track.
class SplashSweep : public QWidget {
    Q_OBJECT
public:
    explicit SplashSweep(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QVariantAnimation animation;
    qreal position = 0.0; // 0..1, the segment's left edge across the track and beyond
};
