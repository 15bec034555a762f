/*
 * Carries a click on the update through to the start of the updater. StartUpdater decides from the
 * check's results in run whether there is anything to hand over; HandOverToUpdater gathers path,
 * language flag and package address, asks UrlExists about a mirror when the upgrade is minor, and
 * leaves the start to startUpdaterWith. Wherever that path breaks off, closeLauncher is not
 * called. For a minor upgrade the last part runs from the event loop, after HandOverToUpdater has
 * returned.
 */
#include "updates/UpdaterStart.h"

#include "core/CollectionFiles.h"
#include "core/ModulePUB.h"
#include "core/RunState.h"
#include "platform/Internet.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "platform/WebAddress.h"
#include "updates/UpdateInfoService.h"
#include "updates/UpdateStatusView.h"
#include "updates/UpdaterParameters.h"

#include <QUrl>

namespace Module_Update {

namespace {

void tell(const platform::Services& services, const QString& text) {
    if (services.messages)
        services.messages->show(text, platform::Messages::Icon::Information,
                                platform::Messages::Buttons::Ok, services.appTitle);
}

// "UPD.EXE" is the updater too: the collection was named on a case-blind file system.
QString findUpdater(const QString& folder) {
    const QString path = CollectionFiles::Updater(folder);
    return ModulePUB::FileExists(path) ? path : QString();
}

// The hand-over's last steps, once the package address is settled.
void startUpdaterWith(const platform::Services& services, const QString& path,
                      const QString& address, const QString& flag,
                      const std::function<void()>& closeLauncher) {
    const QString updater = findUpdater(services.launcherFolder);
    if (updater.isEmpty()) {
        tell(services, QStringLiteral("File UPD.exe not found."));
        return;
    }
    // The address was accepted before this point, but a "|" in the launcher's path can still
    // refuse the string.
    const auto parameters = UpdaterParameterString(path, address, flag);
    if (!parameters) {
        tell(services, QStringLiteral("No updates avaible."));
        return;
    }
    // The launcher closes only once the updater runs, so a failed start leaves it usable.
    if (!services.shell ||
        !services.shell->startProgram(updater, {*parameters}, services.launcherFolder)) {
        tell(services, QStringLiteral("File UPD.exe could not be started."));
        return;
    }
    if (closeLauncher)
        closeLauncher();
}

} // namespace

void UrlExists(const platform::Services& services, const QString& address, QObject* requester,
               std::function<void(bool exists, const QString& tested)> done, int timeoutMs) {
    QString tested = address;
    const QString upper = tested.toUpper();
    if (!upper.startsWith(QLatin1String("HTTP:")) && !upper.startsWith(QLatin1String("HTTPS:")))
        tested = QStringLiteral("http://") + tested;
    const QUrl url(tested, QUrl::StrictMode);
    // Without an internet service, or with an address that is no web address, no request is sent;
    // the null call goes the same way as a real one.
    platform::HttpCall* call = services.internet && platform::isWebAddress(url)
                                   ? services.internet->head(url, timeoutMs)
                                   : nullptr;
    platform::whenFinished(call, {requester},
                           [tested, done = std::move(done)](const platform::HttpResult& answer) {
                               done(answer.status == 200, tested);
                           });
}

void StartUpdater(const platform::Services& services, const RunState& run, UpdateStatusView& form) {
    // An empty AvailableVersion means that the check found no update or has not answered yet; in
    // the latter case there may be no message to repeat, and the click does nothing.
    if (run.AvailableVersion.isEmpty()) {
        if (!run.UpdateMessage.isEmpty())
            tell(services, run.UpdateMessage);
        return;
    }
    if (!run.UpdateCheckDone) {
        tell(services, QStringLiteral("No updates avaible."));
        return;
    }
    // The callback holds form by reference. That holds good because the mirror test runs for
    // form.requester(), which ends with the view.
    HandOverToUpdater(services, run.UpdateInfo.get(), form.requester(),
                      [&form] { form.closeLauncher(); });
}

void HandOverToUpdater(const platform::Services& services, UpdateInfoService* info,
                       QObject* requester, std::function<void()> closeLauncher) {
    const QString path = ModulePUB::GetSetting(services, QStringLiteral("Path"));
    const QString flag = LanguageFlag(
        ModulePUB::GetSetting(services, QStringLiteral("language"), QStringLiteral("IT")));

    const QString address = info ? info->PackageUrl().value_or(QString()) : QString();
    if (!IsAcceptablePackageAddress(address)) {
        tell(services, QStringLiteral("No updates avaible."));
        return;
    }
    // A major upgrade, or a component that cannot say, takes the package address at once, and
    // closeLauncher may run before this function returns.
    if (!info || !info->MinorUpgrade().value_or(false)) {
        startUpdaterWith(services, path, address, flag, closeLauncher);
        return;
    }
    // The captures are copies because the answer comes when this call's arguments and locals are
    // gone.
    UrlExists(services, MirrorCandidate(address), requester,
              [services, path, address, flag,
               closeLauncher = std::move(closeLauncher)](bool exists, const QString& tested) {
                  // The tested address is checked again as it may differ from the one passed in; a
                  // mirror that fails either test gives way to the package address.
                  const bool mirrored = exists && IsAcceptablePackageAddress(tested);
                  startUpdaterWith(services, path, mirrored ? tested : address, flag,
                                   closeLauncher);
              });
}

} // namespace Module_Update
