#pragma once

#include "about/AboutCaptions.h"

#include <QDialog>
#include <functional>

class QFrame;
class QLabel;
class QWidget;
namespace kit {
class FlatEdit;
class Label;
class PushButton;
} // namespace kit
namespace platform {
struct Services;
}
struct RunState;

// The About window: the launcher's version and, after a test of the internet connection, what
// the update component knows of a newer version, with a link that hands it to the updater.
// closeMainWindow closes the launcher's main window once the updater has started.
class FRM_ABOUT1 : public QDialog {
    Q_OBJECT
public:
    // run must outlive the window: its language and update component are read as it works.
    FRM_ABOUT1(const platform::Services& services, const RunState& run,
               std::function<void()> closeMainWindow, QWidget* parent = nullptr);

    // Chooses the captions by the language of the run.
    void Resources_Load();
    // With an update reported, starts the updater and then closes the given main window. A minor
    // upgrade first waits for its mirror's answer on behalf of the window's parent (the main
    // window), or of the window itself when it has none: the end of that one drops it.
    void UpdateEsegui(const std::function<void()>& closeMainWindow);

    // The controls, by their names.
    QWidget* Picture1 = nullptr;
    QLabel* AlphaImgCtl3 = nullptr;
    kit::Label* Label1 = nullptr;
    kit::FlatEdit* FlatEdit1 = nullptr;
    QFrame* BackstageSeparator1 = nullptr;
    kit::FlatEdit* FlatEdit2 = nullptr;
    QFrame* BackstageSeparator2 = nullptr;
    QWidget* Pict_UpdatedAvailable = nullptr;
    QLabel* AlphaImgCtl_Update = nullptr;
    kit::Label* LblDisponibileUpdate = nullptr;
    QWidget* Pict_Updated = nullptr;
    kit::Label* LablAggiornato = nullptr;
    QLabel* AlphaImgCtl1 = nullptr;
    kit::PushButton* OKButton = nullptr;

    AboutCaptions captions;

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Panel { None, UpdateAvailable, Updated };

    void buildControls();
    void Form_Load();
    void Form_Activate();
    void showConnectionTested(bool connected);
    void showRefreshed();
    void showPanel(Panel panel);
    void setLinkHovered(bool hovered);
    void LblDisponibileUpdate_Click();

    const platform::Services& services;
    const RunState& run;
    std::function<void()> closeMainWindow;
    bool versionShown = false;
    // Asks the update component for the latest activation; a later activation replaces it,
    // which drops the earlier one's requests.
    QObject* activation = nullptr;
};
