#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace kit {

// The icon in the notification area: its tip, its balloons, hiding a window into it and the
// mouse-up event. The view sets whether a notification area exists; without one no window is
// ever hidden.
class TrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TrayIcon(QObject* parent = nullptr);

    QString text() const { return tip; }
    void setText(const QString& text);

    // Shows a balloon; timeOut in seconds, iconStyle 1 is the information icon.
    void showBalloonTip(int timeOut, const QString& title, const QString& text, int iconStyle);

    bool trayAvailable() const { return available; }
    void setTrayAvailable(bool on) { available = on; }
    void minimizeToTray(QWidget* window);
    void maximizeFromTray(QWidget* window);

    // Raised by the view; button 1 is the left one, 2 the right one, 4 the middle one.
    void raiseMouseUp(int button);

Q_SIGNALS:
    void textChanged(const QString& text);
    void balloonShown(int timeOut, const QString& title, const QString& text, int iconStyle);
    void mouseUp(int button);

private:
    QString tip;
    bool available = false;
};

} // namespace kit
