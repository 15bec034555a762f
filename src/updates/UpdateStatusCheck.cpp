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

} // namespace

bool UpdateStatusTick(RunState& run, UpdateStatusView& view) {
    // Refresh waits with events flowing; a tick arriving meanwhile must not start a second check
    // nor count over the 21 the pane shows during the wait.
    static bool checking = false;
    if (checking)
        return false;

    ++run.UpdateTicks;
    view.setFirstPaneText(QString::number(run.UpdateTicks));
    if (run.UpdateTicks < UpdateCheckTick)
        return true;

    view.stopUpdateTimer();
    if (run.UpdateCheckDone) {
        view.setFirstPaneText(QString());
        return false;
    }

    checking = true;
    UpdateInfoService* info = run.UpdateInfo.get();
    if (info)
        info->Refresh();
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
    } else if (ask(info, &UpdateInfoService::TestConnection)) {
        run.UpdateMessage = QStringLiteral("No updates available");
    } else {
        run.UpdateMessage = QStringLiteral("No internet connection");
        view.setUpdateWarningText(run.UpdateMessage);
    }
    run.UpdateCheckDone = true;
    checking = false;
    view.setFirstPaneText(QString());
    return false;
}

} // namespace Module_Update
