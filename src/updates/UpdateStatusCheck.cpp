#include "updates/UpdateStatusCheck.h"

#include "core/RunState.h"
#include "updates/UpdateInfoService.h"
#include "updates/UpdateStatusView.h"

namespace Module_Update {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A question to the component that cannot be asked counts as no.
bool ask(UpdateInfoService* info, std::optional<bool> (UpdateInfoService::*question)()) {
    return info && (info->*question)().value_or(false);
}

std::optional<QString> newVersion(UpdateInfoService* info) {
    return info ? info->NewVersion() : std::nullopt;
}

// The end of the check: the outcome is recorded and the first pane emptied.
void endCheck(RunState& run, UpdateStatusView& view) {
    run.UpdateCheckDone = true;
    view.setFirstPaneText(QString());
}

// Without an update: the connection test tells a missing connection from an up-to-date launcher.
void showConnection(RunState& run, UpdateStatusView& view, std::optional<bool> connected) {
    if (connected.value_or(false)) {
        run.UpdateMessage = QStringLiteral("No updates available");
    } else {
        run.UpdateMessage = QStringLiteral("No internet connection");
        view.setUpdateWarningText(run.UpdateMessage);
    }
    endCheck(run, view);
}

// Carries on once the refresh has answered.
void showRefreshed(RunState& run, UpdateStatusView& view) {
    UpdateInfoService* info = run.UpdateInfo.get();
    QString message = QStringLiteral("No updates available.");
    if (ask(info, &UpdateInfoService::UpdateAvailable)) {
        if (const auto version = newVersion(info))
            run.AvailableVersion = *version;
        if (const auto version = newVersion(info))
            message = QStringLiteral("Update available.") + CrLf + *version + CrLf +
                      QStringLiteral("Click here for upgrade.");
        view.showUpdateOnVersionPane(UpdateIconId, message);
        view.offerUpdateItem(message);
        run.UpdateMessage = message;
        endCheck(run, view);
        return;
    }
    if (!info) {
        showConnection(run, view, std::nullopt);
        return;
    }
    info->TestConnection(view.requester(), [&run, &view](std::optional<bool> connected) {
        showConnection(run, view, connected);
    });
}

} // namespace

bool UpdateStatusTick(RunState& run, UpdateStatusView& view) {
    ++run.UpdateTicks;
    view.setFirstPaneText(QString::number(run.UpdateTicks));
    if (run.UpdateTicks < UpdateCheckTick)
        return true;

    // The pane keeps showing 21 until the answer is in; no later tick checks again.
    view.stopUpdateTimer();
    if (run.UpdateTicks > UpdateCheckTick || run.UpdateCheckDone) {
        view.setFirstPaneText(QString());
        return false;
    }
    if (!run.UpdateInfo) {
        showRefreshed(run, view);
        return false;
    }
    run.UpdateInfo->Refresh(view.requester(), [&run, &view](bool) { showRefreshed(run, view); });
    return false;
}

} // namespace Module_Update
