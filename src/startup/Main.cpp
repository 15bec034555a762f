#include "Main.h"

#include "core/ModulePUB.h"
#include "core/RunState.h"
#include "localisation/FRM_Language.h"
#include "localisation/HelpFile.h"
#include "localisation/Module_Language.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "startup/frmSplash.h"
#include "updates/UpdateInfoComponent.h"
#include "updates/UpdateInfoService.h"
#include "updates/VersionInfo.h"
#include "updates/WebAddresses.h"

#include <QEventLoop>

namespace Startup {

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
void showSplashAndWait(const platform::Services& services, RunState& run,
                       const StartOptions& options) {
    run.SplashRunning = true;
    frmSplash splash(services, run, options.showMainWindow, options.splashIntervalMs);
    QEventLoop wait;
    QObject::connect(&splash, &frmSplash::closed, &wait, &QEventLoop::quit);
    splash.show();
    if (run.SplashRunning)
        wait.exec();
}

} // namespace

void Main(const platform::Services& services, RunState& run, const StartOptions& options) {
    run.SplashBuildNumber = 0;
    run.ProductCode = QStringLiteral("26");

    // A path stored the same already is not written again, so a start on a full disk goes on.
    if (!ModulePUB::SaveSetting(services, QStringLiteral("Path"),
                                services.launcherFolder + QStringLiteral("/Benchlight.exe"))) {
        const platform::SettingsFailure failure = services.settings->lastFailure();
        failStart(services, QStringLiteral("the setting \"Path\" could not be stored in %1: %2.")
                                .arg(failure.file, failure.reason));
        return;
    }

    run.CurrentLanguage = ModulePUB::GetSetting(services, QStringLiteral("language"), QString());
    // Only a code that was never chosen asks; a code of blanks is a choice, however odd.
    if (run.CurrentLanguage.isEmpty()) {
        if (options.showLanguageDialog)
            options.showLanguageDialog(services, run);
        else
            ShowLanguageDialog(services, run);
    }

    Module_Language::SetHelpFile(services, run, run.CurrentLanguage, QString(), QString());

    showSplashAndWait(services, run, options);

    run.UpdateInfo = options.createUpdateInfo ? options.createUpdateInfo(services)
                                              : std::make_unique<UpdateInfoComponent>(services);
    if (!run.UpdateInfo) {
        failStart(services, QStringLiteral("the update component could not be created."));
        return;
    }
    const QString site = Module_Update::UpdateSiteAddress(services);
    if (!run.UpdateInfo->Init(run.ProductCode, run.CurrentLanguage, site)) {
        failStart(services, QStringLiteral("the update component could not be initialised."));
        return;
    }
    if (!run.UpdateInfo->SetVersion(Module_Update::VersionText())) {
        failStart(services, QStringLiteral("the update component did not accept the version."));
        return;
    }
}

} // namespace Startup
