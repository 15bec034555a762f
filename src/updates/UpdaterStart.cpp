#include "updates/UpdaterStart.h"

#include "core/CollectionFiles.h"
#include "platform/Internet.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "platform/WebAddress.h"
#include "startup/ModulePUB.h"
#include "updates/Module_Update.h"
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

} // namespace

bool UrlExists(const platform::Services& services, QString& address, int timeoutMs) {
    const QString upper = address.toUpper();
    if (!upper.startsWith(QLatin1String("HTTP:")) && !upper.startsWith(QLatin1String("HTTPS:")))
        address = QStringLiteral("http://") + address;
    const QUrl url(address, QUrl::StrictMode);
    if (!services.internet || !platform::isWebAddress(url))
        return false;
    platform::HttpCall* call = services.internet->head(url, timeoutMs);
    return call && platform::waitForCall(call).status == 200;
}

void StartUpdater(const platform::Services& services, UpdateStatusView& form) {
    if (AvailableVersion.isEmpty()) {
        if (!UpdateMessage.isEmpty())
            tell(services, UpdateMessage);
        return;
    }
    if (!UpdateCheckDone) {
        tell(services, QStringLiteral("No updates avaible."));
        return;
    }
    HandOverToUpdater(services, UpdateInfo.get(), [&form] { form.closeLauncher(); });
}

bool HandOverToUpdater(const platform::Services& services, UpdateInfoService* info,
                       const std::function<void()>& closeLauncher) {
    const QString path = ModulePUB::GetSetting(services, QStringLiteral("Path"));
    const QString flag = LanguageFlag(
        ModulePUB::GetSetting(services, QStringLiteral("language"), QStringLiteral("IT")));

    QString address = info ? info->PackageUrl().value_or(QString()) : QString();
    if (!IsAcceptablePackageAddress(address)) {
        tell(services, QStringLiteral("No updates avaible."));
        return false;
    }
    if (info && info->MinorUpgrade().value_or(false)) {
        QString candidate = MirrorCandidate(address);
        if (UrlExists(services, candidate) && IsAcceptablePackageAddress(candidate))
            address = candidate;
    }

    const QString updater = findUpdater(services.launcherFolder);
    if (updater.isEmpty()) {
        tell(services, QStringLiteral("File UPD.exe not found."));
        return false;
    }
    const auto parameters = UpdaterParameterString(path, address, flag);
    if (!parameters) {
        tell(services, QStringLiteral("No updates avaible."));
        return false;
    }
    // The launcher closes only once the updater runs, so a failed start leaves it usable.
    if (!services.shell ||
        !services.shell->startProgram(updater, {*parameters}, services.launcherFolder)) {
        tell(services, QStringLiteral("File UPD.exe could not be started."));
        return false;
    }
    if (closeLauncher)
        closeLauncher();
    return true;
}

} // namespace Module_Update
