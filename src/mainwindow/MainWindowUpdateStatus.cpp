#include "MainWindowUpdateStatus.h"

#include "MDIForm1.h"
#include "kit/CommandBarControl.h"
#include "kit/StatusBar.h"
#include "kit/StatusBarPane.h"
#include "updates/HelpCommands.h"
#include "updates/Module_Update.h"
#include "updates/UpdateStatusCheck.h"
#include "updates/UpdaterStart.h"
#include "updates/VersionInfo.h"

#include <QTimer>
#include <memory>

MainWindowUpdateStatus::MainWindowUpdateStatus(MDIForm1& form)
    : form(form), requests(new QObject(&form)) {}

MainWindowUpdateStatus::~MainWindowUpdateStatus() {
    delete requests;
}

void MainWindowUpdateStatus::setFirstPaneText(const QString& text) {
    if (form.StatusBar && form.StatusBar->paneCount() > 0)
        form.StatusBar->pane(0)->setText(text);
}

void MainWindowUpdateStatus::showUpdateOnVersionPane(int iconId, const QString& tooltip) {
    if (!form.PaneInformazioniVersione)
        return;
    form.PaneInformazioniVersione->setIconId(iconId);
    form.PaneInformazioniVersione->setToolTip(tooltip);
    form.PaneInformazioniVersione->setButton(true);
}

void MainWindowUpdateStatus::offerUpdateItem(const QString& tooltip) {
    if (!form.CercaAggiornamenti)
        return;
    form.CercaAggiornamenti->setToolTipText(tooltip);
    form.CercaAggiornamenti->setEnabled(true);
}

void MainWindowUpdateStatus::setUpdateWarningText(const QString& text) {
    if (form.PaneInformazioniVersioneWarning)
        form.PaneInformazioniVersioneWarning->setText(text);
}

void MainWindowUpdateStatus::stopUpdateTimer() {
    form.TimerUpdate->stop();
}

void MainWindowUpdateStatus::closeLauncher() {
    form.close();
}

void ConnectUpdateStatus(MDIForm1& form, const platform::Services& services) {
    auto view = std::make_shared<MainWindowUpdateStatus>(form);
    form.versionInfoText = [&services] {
        return Module_Update::GetVersionInfo(services.appTitle).FullTitle;
    };
    form.onUpdateTick = [view, &form] {
        if (!Module_Update::UpdateStatusTick(*view))
            form.TimerUpdate->stop();
    };
    form.onStartUpdater = [view, &services] { Module_Update::StartUpdater(services, *view); };
    form.onHelpCommand = [view, &services](QString& command) {
        Module_Update::RunHelpCommand(services, *view, command);
    };
    form.onShowUpdateInformation = [view] {
        if (Module_Update::UpdateInfo)
            Module_Update::UpdateInfo->ShowInformation(view->requester());
    };
}
