#include "updates/UpdateStatusCheck.h"

#include "updates/UpdateStatusView.h"

namespace Module_Update {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A question to the component that cannot be asked counts as no.
bool ask(std::optional<bool> (UpdateInfoService::*question)()) {
    return UpdateInfo && (UpdateInfo.get()->*question)().value_or(false);
}

std::optional<QString> newVersion() {
    return UpdateInfo ? UpdateInfo->NewVersion() : std::nullopt;
}

// The end of the check: the outcome is recorded and the first pane emptied.
void endCheck(UpdateStatusView& view) {
    UpdateCheckDone = true;
    view.setFirstPaneText(QString());
}

// Without an update: the connection test tells a missing connection from an up-to-date launcher.
void showConnection(UpdateStatusView& view, std::optional<bool> connected) {
    if (connected.value_or(false)) {
        UpdateMessage = QStringLiteral("No updates available");
    } else {
        UpdateMessage = QStringLiteral("No internet connection");
        view.setUpdateWarningText(UpdateMessage);
    }
    endCheck(view);
}

// Carries on once the refresh has answered.
void showRefreshed(UpdateStatusView& view) {
    QString message = QStringLiteral("No updates available.");
    if (ask(&UpdateInfoService::UpdateAvailable)) {
        if (const auto version = newVersion())
            AvailableVersion = *version;
        if (const auto version = newVersion())
            message = QStringLiteral("Update available.") + CrLf + *version + CrLf +
                      QStringLiteral("Click here for upgrade.");
        view.showUpdateOnVersionPane(UpdateIconId, message);
        view.offerUpdateItem(message);
        UpdateMessage = message;
        endCheck(view);
        return;
    }
    if (!UpdateInfo) {
        showConnection(view, std::nullopt);
        return;
    }
    UpdateInfo->TestConnection(view.requester(), [&view](std::optional<bool> connected) {
        showConnection(view, connected);
    });
}

} // namespace

bool UpdateStatusTick(UpdateStatusView& view) {
    ++UpdateTicks;
    view.setFirstPaneText(QString::number(UpdateTicks));
    if (UpdateTicks < UpdateCheckTick)
        return true;

    // The pane keeps showing 21 until the answer is in; no later tick checks again.
    view.stopUpdateTimer();
    if (UpdateTicks > UpdateCheckTick || UpdateCheckDone) {
        view.setFirstPaneText(QString());
        return false;
    }
    if (!UpdateInfo) {
        showRefreshed(view);
        return false;
    }
    UpdateInfo->Refresh(view.requester(), [&view](bool) { showRefreshed(view); });
    return false;
}

} // namespace Module_Update
