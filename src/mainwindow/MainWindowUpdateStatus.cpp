/*
 * Binds the window's update hooks to the update module. The lambdas hold references to the status
 * panes, the services and the run state, so these must outlive the hooks, and the panes must exist
 * before ConnectUpdateStatus runs. Timer ticks arrive through TimerUpdate_Timer, which does
 * nothing until the hook is set.
 */
#include "MainWindowUpdateStatus.h"

#include "MDIForm1.h"
#include "StatusPanes.h"
#include "core/RunState.h"
#include "updates/HelpCommands.h"
#include "updates/UpdateInfoService.h"
#include "updates/UpdateStatusCheck.h"
#include "updates/UpdaterStart.h"
#include "updates/VersionInfo.h"

void ConnectUpdateStatus(MDIForm1& form, const platform::Services& services, RunState& run) {
    StatusPanes& view = form.statusPanes();
    MDIForm1::UpdateHooks hooks;
    hooks.versionInfoText = [&services] {
        return Module_Update::GetVersionInfo(services.appTitle).FullTitle;
    };
    // A tick that returns false stops the timer, so the polling ends there.
    hooks.onUpdateTick = [&view, &run] {
        if (!Module_Update::UpdateStatusTick(run, view))
            view.stopUpdateTimer();
    };
    hooks.onStartUpdater = [&view, &services, &run] {
        Module_Update::StartUpdater(services, run, view);
    };
    hooks.onHelpCommand = [&view, &services, &run](QString& command) {
        Module_Update::RunHelpCommand(services, run, view, command);
    };
    hooks.onShowUpdateInformation = [&view, &run] {
        if (run.UpdateInfo)
            run.UpdateInfo->ShowInformation(view.requester());
    };
    form.setUpdateHooks(std::move(hooks));
}

void MDIForm1::TimerUpdate_Timer() {
    if (hooks.onUpdateTick)
        hooks.onUpdateTick();
}
