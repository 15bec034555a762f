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

} // namespace

bool UpdateStatusTick(UpdateStatusView& view) {
    // Refresh waits with events flowing; a tick arriving meanwhile must not start a second check
    // nor count over the 21 the pane shows during the wait.
    static bool checking = false;
    if (checking)
        return false;

    ++UpdateTicks;
    view.setFirstPaneText(QString::number(UpdateTicks));
    if (UpdateTicks < UpdateCheckTick)
        return true;

    view.stopUpdateTimer();
    if (UpdateCheckDone) {
        view.setFirstPaneText(QString());
        return false;
    }

    checking = true;
    if (UpdateInfo)
        UpdateInfo->Refresh();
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
    } else if (ask(&UpdateInfoService::TestConnection)) {
        UpdateMessage = QStringLiteral("No updates available");
    } else {
        UpdateMessage = QStringLiteral("No internet connection");
        view.setUpdateWarningText(UpdateMessage);
    }
    UpdateCheckDone = true;
    checking = false;
    view.setFirstPaneText(QString());
    return false;
}

} // namespace Module_Update
