/*
 * Keeps the tray icon's tip, passes balloons and mouse-ups on as signals, and hides or shows
 * windows itself.
 */
#include "TrayIcon.h"

#include <QWidget>

namespace kit {

TrayIcon::TrayIcon(QObject* parent) : QObject(parent) {}

void TrayIcon::setText(const QString& text) {
    if (tip == text)
        return;
    tip = text;
    Q_EMIT textChanged(text);
}

void TrayIcon::showBalloonTip(int timeOut, const QString& title, const QString& text,
                              int iconStyle) {
    Q_EMIT balloonShown(timeOut, title, text, iconStyle);
}

// Does nothing until setTrayAvailable(true), as available starts false.
void TrayIcon::minimizeToTray(QWidget* window) {
    if (available && window)
        window->hide();
}

void TrayIcon::maximizeFromTray(QWidget* window) {
    if (!window || window->isVisible())
        return;
    // Shown first, since raising and activating need a visible window.
    window->show();
    window->raise();
    window->activateWindow();
}

void TrayIcon::raiseMouseUp(int button) {
    Q_EMIT mouseUp(button);
}

} // namespace kit
