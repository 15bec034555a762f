#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class QWidget;

namespace kit {

// Gathers a view's requests to rebuild itself into one rebuild, run from the event loop. A
// rebuild still pending when the view is polished or shown runs before the view is laid out and
// drawn, so that it is drawn once with its content instead of once without and once with it.
class DeferredRebuild : public QObject {
public:
    DeferredRebuild(QWidget* view, std::function<void()> rebuild);

    void schedule() { timer.start(); }
    // The view has just rebuilt itself: nothing is pending any more.
    void clear() { timer.stop(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTimer timer;
    std::function<void()> rebuild;
};

} // namespace kit
