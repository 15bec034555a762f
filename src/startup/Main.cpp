#include "Main.h"

#include "localisation/FRM_Language.h"
#include "localisation/HelpFile.h"
#include "localisation/Module_Language.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "startup/ModulePUB.h"
#include "startup/frmSplash.h"
#include "updates/Module_Update.h"
#include "updates/UpdateInfoComponent.h"
#include "updates/UpdateInfoService.h"
#include "updates/VersionInfo.h"
#include "updates/WebAddresses.h"

#include <QEventLoop>

namespace ModulePUB {

namespace {

// Reports why the start failed and ends the program at once; no window's closing handlers run.
void failStart(const platform::Services& services, const QString& what) {
    services.messages->show(services.appTitle + QStringLiteral(" could not start: ") + what,
                            platform::Messages::Icon::Critical, platform::Messages::Buttons::Ok,
                            services.appTitle);
    services.endProgram();
}

// Shows the splash and sleeps in an event loop until it has closed; the splash's timer builds the
// main window meanwhile.
void showSplashAndWait(const platform::Services& services, const StartOptions& options) {
    Module_Update::SplashRunning = true;
    frmSplash splash(services, options.showMainWindow, options.splashIntervalMs);
    QEventLoop wait;
    QObject::connect(&splash, &frmSplash::closed, &wait, &QEventLoop::quit);
    splash.show();
    if (Module_Update::SplashRunning)
        wait.exec();
}

} // namespace

void Main(const platform::Services& services, const StartOptions& options) {
    Module_Update::SplashBuildNumber = 0;
    Module_Update::ProductCode = QStringLiteral("26");

    // A path stored the same already is not written again, so a start on a full disk goes on.
    if (!SaveSetting(services, QStringLiteral("Path"),
                     services.launcherFolder + QStringLiteral("/Benchlight.exe"))) {
        const platform::SettingsFailure failure = services.settings->lastFailure();
        failStart(services, QStringLiteral("the setting \"Path\" could not be stored in %1: %2.")
                                .arg(failure.file, failure.reason));
        return;
    }

    Module_Language::CurrentLanguage = GetSetting(services, QStringLiteral("language"), QString());
    // Only a code that was never chosen asks; a code of blanks is a choice, however odd.
    if (Module_Language::CurrentLanguage.isEmpty()) {
        if (options.showLanguageDialog)
            options.showLanguageDialog(services);
        else
            ShowLanguageDialog(services);
    }

    Module_Language::SetHelpFile(services, Module_Language::CurrentLanguage, QString(), QString());

    showSplashAndWait(services, options);

    Module_Update::UpdateInfo = options.createUpdateInfo
                                    ? options.createUpdateInfo(services)
                                    : std::make_unique<UpdateInfoComponent>(services);
    if (!Module_Update::UpdateInfo) {
        failStart(services, QStringLiteral("the update component could not be created."));
        return;
    }
    const QString site = Module_Update::UpdateSiteAddress(services);
    if (!Module_Update::UpdateInfo->Init(Module_Update::ProductCode,
                                         Module_Language::CurrentLanguage, site)) {
        failStart(services, QStringLiteral("the update component could not be initialised."));
        return;
    }
    if (!Module_Update::UpdateInfo->SetVersion(Module_Update::VersionText())) {
        failStart(services, QStringLiteral("the update component did not accept the version."));
        return;
    }
}

} // namespace ModulePUB
