#pragma once

#include "updates/UpdateStatusView.h"

#include <QPointer>

class MDIForm1;

namespace platform {
struct Services;
}

// The main window as the update status sees it: its status-bar panes, its HELP menu's update
// item and its update timer.
class MainWindowUpdateStatus : public UpdateStatusView {
public:
    explicit MainWindowUpdateStatus(MDIForm1& form);
    ~MainWindowUpdateStatus() override;

    QObject* requester() override { return requests; }

    void setFirstPaneText(const QString& text) override;
    void showUpdateOnVersionPane(int iconId, const QString& tooltip) override;
    void offerUpdateItem(const QString& tooltip) override;
    void setUpdateWarningText(const QString& text) override;
    void stopUpdateTimer() override;
    void closeLauncher() override;

private:
    MDIForm1& form;
    // A child of the window, so that the end of either aborts the requests.
    QPointer<QObject> requests;
};

// Connects the main window's update timer, version text, version pane and warning pane to the
// update status, and its HELP update item to the help and web command dispatcher.
void ConnectUpdateStatus(MDIForm1& form, const platform::Services& services);
