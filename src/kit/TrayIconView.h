#pragma once

#include <QIcon>
#include <QObject>
#include <QSystemTrayIcon>

namespace kit {

class TrayIcon;

// Puts the tray icon model into the desktop's notification area, when the desktop has one.
class TrayIconView : public QObject {
    Q_OBJECT
public:
    TrayIconView(TrayIcon* model, const QIcon& icon, QObject* parent = nullptr);

private:
    void activated(QSystemTrayIcon::ActivationReason reason);

    TrayIcon* tray;
    QSystemTrayIcon* systemIcon = nullptr;
};

} // namespace kit
