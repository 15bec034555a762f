#include "about/UpdaterHandOverAdapter.h"

#include "platform/FileNames.h"
#include "platform/Internet.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Shell.h"
#include "platform/WebAddress.h"
#include "startup/ModulePUB.h"
#include "updates/UpdateInfoService.h"

#include <QRegularExpression>

namespace AboutUpdaterAdapter {

namespace {

constexpr int HeadTimeoutMs = 10000;

void tell(const platform::Services& services, const QString& text) {
    if (services.messages)
        services.messages->show(text, platform::Messages::Icon::Information,
                                platform::Messages::Buttons::Ok, services.appTitle);
}

// An address that stays one field of the parameter: a web address with no "|" or white space.
bool acceptable(const QString& address) {
    static const QRegularExpression splitting(QStringLiteral("[|\\s\\x00-\\x1f]"));
    return platform::isWebAddress(address) && !address.contains(splitting);
}

bool answers(const platform::Services& services, const QString& address) {
    if (!services.internet)
        return false;
    return platform::waitForCall(services.internet->head(QUrl(address), HeadTimeoutMs)).status ==
           200;
}

} // namespace

QString MirrorCandidate(const QString& address) {
    const qsizetype slash = address.lastIndexOf(QLatin1Char('/'));
    QString tail = address.mid(slash + 1);
    tail.replace(QStringLiteral("exe"), QStringLiteral("zip"));
    if (slash < 0)
        return tail;
    return address.left(slash) + QStringLiteral("/upd/") + tail;
}

bool HandOverToUpdater(const platform::Services& services, UpdateInfoService* info,
                       const std::function<void()>& closeMainWindow) {
    const QString path = ModulePUB::GetSetting(services, QStringLiteral("Path"));
    const QString flag = ModulePUB::GetSetting(services, QStringLiteral("language"),
                                               QStringLiteral("IT")) == QLatin1String("IT")
                             ? QStringLiteral("1")
                             : QStringLiteral("2");
    QString address = info ? info->PackageUrl().value_or(QString()) : QString();
    if (!acceptable(address) || path.contains(QLatin1Char('|'))) {
        tell(services, QStringLiteral("No updates avaible."));
        return false;
    }
    if (info->MinorUpgrade().value_or(false)) {
        const QString candidate = MirrorCandidate(address);
        if (acceptable(candidate) && answers(services, candidate))
            address = candidate;
    }
    const QString updater =
        platform::findFileNoCase(services.launcherFolder + QStringLiteral("/upd.exe"));
    if (!ModulePUB::FileExists(updater)) {
        tell(services, QStringLiteral("File UPD.exe not found."));
        return false;
    }
    const QString parameters = path + QLatin1Char('|') + address + QLatin1Char('|') + flag;
    if (!services.shell ||
        !services.shell->startProgram(updater, {parameters}, services.launcherFolder)) {
        tell(services, QStringLiteral("File UPD.exe could not be started."));
        return false;
    }
    if (closeMainWindow)
        closeMainWindow();
    return true;
}

} // namespace AboutUpdaterAdapter
