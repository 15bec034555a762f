/*
 * Restarts a zero-interval single-shot timer on each request, so several requests in one event
 * handler end in one rebuild.
 */
#include "DeferredRebuild.h"

#include <QEvent>
#include <QWidget>

namespace kit {

DeferredRebuild::DeferredRebuild(QWidget* view, std::function<void()> rebuild)
    : QObject(view), rebuild(std::move(rebuild)) {
    timer.setSingleShot(true);
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [this] { this->rebuild(); });
    view->installEventFilter(this);
}

bool DeferredRebuild::eventFilter(QObject* watched, QEvent* event) {
    const bool beforeFirstDrawing =
        event->type() == QEvent::Polish || event->type() == QEvent::Show;
    // The timer keeps running here unless the callback calls clear(), which prevents a second
    // rebuild.
    if (beforeFirstDrawing && timer.isActive())
        rebuild();
    return QObject::eventFilter(watched, event);
}

} // namespace kit
