/*
 * Links the model to a system tray icon in both directions. The model's text and balloon signals
 * drive the icon, and activations of the icon go back to the model as mouse-up calls. When the
 * desktop has no tray, the constructor stops early: systemIcon stays null and no signal is
 * connected.
 */
#include "TrayIconView.h"

#include "TrayIcon.h"

namespace kit {

TrayIconView::TrayIconView(TrayIcon* model, const QIcon& icon, QObject* parent)
    : QObject(parent), tray(model) {
    const bool available = QSystemTrayIcon::isSystemTrayAvailable();
    // Told before the early return, so the model learns the answer whether or not there is a tray.
    model->setTrayAvailable(available);
    if (!available)
        return;
    systemIcon = new QSystemTrayIcon(icon, this);
    systemIcon->setToolTip(model->text());
    connect(model, &TrayIcon::textChanged, systemIcon, &QSystemTrayIcon::setToolTip);
    connect(model, &TrayIcon::balloonShown, systemIcon,
            [this](int timeOut, const QString& title, const QString& text, int iconStyle) {
                const auto kind = iconStyle == 1   ? QSystemTrayIcon::Information
                                  : iconStyle == 2 ? QSystemTrayIcon::Warning
                                  : iconStyle == 3 ? QSystemTrayIcon::Critical
                                                   : QSystemTrayIcon::NoIcon;
                // The model's time-out is scaled to the milliseconds showMessage takes: 5 becomes
                // 5000.
                systemIcon->showMessage(title, text, kind, timeOut * 1000);
            });
    connect(systemIcon, &QSystemTrayIcon::activated, this, &TrayIconView::activated);
    systemIcon->show();
}

void TrayIconView::activated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
    case QSystemTrayIcon::Trigger:
        tray->raiseMouseUp(1);
        break;
    case QSystemTrayIcon::Context:
        tray->raiseMouseUp(2);
        break;
    case QSystemTrayIcon::MiddleClick:
        tray->raiseMouseUp(4);
        break;
    default:
        break;
    }
}

} // namespace kit
