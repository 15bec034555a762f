#include "MainWindowUpdateStatus.h"

#include "MDIForm1.h"
#include "StatusPanes.h"
#include "updates/Module_Update.h"
#include "updates/UpdateStatusCheck.h"
#include "updates/UpdaterStart.h"
#include "updates/VersionInfo.h"

void ConnectUpdateStatus(MDIForm1& form, const platform::Services& services) {
    StatusPanes& view = form.statusPanes();
    form.versionInfoText = [&services] {
        return Module_Update::GetVersionInfo(services.appTitle).FullTitle;
    };
    form.onUpdateTick = [&view] {
        if (!Module_Update::UpdateStatusTick(view))
            view.stopUpdateTimer();
    };
    form.onStartUpdater = [&view, &services] { Module_Update::StartUpdater(services, view); };
    form.onShowUpdateInformation = [] {
        if (Module_Update::UpdateInfo)
            Module_Update::UpdateInfo->ShowInformation();
    };
}
