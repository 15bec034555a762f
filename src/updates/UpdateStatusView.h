#pragma once

#include <QString>

class QObject;

// What the update-status check and the updater start need of the main window. The main window
// implements it over its status bar, its HELP menu's update item and its update timer; a write
// to a pane or item that was not built is skipped there.
class UpdateStatusView {
public:
    virtual ~UpdateStatusView() = default;

    // What asks the network for the check and the updater start: it ends with the view and with
    // the window, and its end aborts what it asked, so no answer reaches a view that is gone.
    virtual QObject* requester() = 0;

    // The text of the status bar's first pane (index 0 of its pane list).
    virtual void setFirstPaneText(const QString& text) = 0;
    // The version pane's update look: the image manager's icon iconId, tooltip, button look on.
    virtual void showUpdateOnVersionPane(int iconId, const QString& tooltip) = 0;
    // The HELP menu's update item: tooltip, then made available.
    virtual void offerUpdateItem(const QString& tooltip) = 0;
    // The text of the update-warning pane.
    virtual void setUpdateWarningText(const QString& text) = 0;
    // Stops the one-second update timer for good.
    virtual void stopUpdateTimer() = 0;
    // Closes the main window as any close does (its position and settings are stored), which
    // ends the launcher.
    virtual void closeLauncher() = 0;
};
