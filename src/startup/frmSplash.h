#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>

class QLabel;

namespace platform {
struct Services;
}
struct RunState;

// The window shown while the launcher starts. Its timer shows the main window on the first tick
// and closes the splash once more than 2500 ms have been counted; a click closes it at once.
// Closing it, by whatever route, clears run.SplashRunning and emits closed().
class frmSplash : public QWidget {
    Q_OBJECT
public:
    // The time one tick counts, whatever the timer's real interval.
    static constexpr int TickMs = 500;
    static constexpr int CloseAfterMs = 2500;

    // run must outlive the splash.
    frmSplash(const platform::Services& services, RunState& run,
              std::function<void()> showMainWindow, int intervalMs = TickMs,
              QWidget* parent = nullptr);

    int SplashElapsed() const { return elapsed; }
    bool MainWindowShown() const { return mainWindowShown; }
    QString TitleText() const;
    QString IdentificationText() const;
    bool IdentificationVisible() const;

    // Runs every tick: shows the main window once, counts, and closes the splash after the sixth.
    void Timer1_Timer();

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Form_Load();
    void ShowMainWindowOnce();

    const platform::Services& services;
    RunState& run;
    std::function<void()> showMainWindow;
    QTimer Timer1;
    QLabel* Label6 = nullptr;
    QLabel* LabelCodiceArt = nullptr;
    int elapsed = 0;
    bool mainWindowShown = false;
    bool hasClosed = false;
};
