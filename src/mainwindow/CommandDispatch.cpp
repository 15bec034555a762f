/*
 * Turns the ids of command bar controls and status bar panes into actions. CommandBars_Execute
 * looks for a tool first and then for one of the window's own commands; StatusBar_PaneClick does
 * the same job for panes. The work itself goes through services and hooks that may be absent, so
 * they are tested before use. Closing from here passes through closeEvent, which stores the
 * settings.
 */
#include "MDIForm1.h"

#include "CommandId.h"
#include "ToolCatalogue.h"
#include "core/CollectionFiles.h"
#include "core/ModulePUB.h"
#include "core/RunState.h"
#include "core/WebPage.h"
#include "kit/CommandBarControl.h"
#include "kit/StatusBarPane.h"
#include "localisation/HelpFile.h"
#include "localisation/Module_Language.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "updates/WebAddresses.h"

#include <QFileInfo>

void MDIForm1::CommandBars_Execute(kit::CommandBarControl* control) {
    if (!control)
        return;
    const qint32 id = control->id();
    // The catalogue comes first, so a tool whose number equals a CommandId would hide that
    // command.
    if (const ToolCatalogue::Tool* tool = ToolCatalogue::FindTool(id)) {
        StartTool(*tool);
        return;
    }
    // CommandId has a fixed underlying type, so casting a number without an enumerator is well
    // defined; it ends in the default branch.
    switch (static_cast<CommandId>(id)) {
    case CommandId::WebSite:
        OpenWebAddress(Module_Update::UpdateSiteAddress(services));
        break;
    case CommandId::KarneloOnLine:
        OpenWebAddress(Module_Update::UpdateSiteAddress(services) + QStringLiteral("/Tendro"));
        break;
    case CommandId::SelezionaLingua:
        SelezionaLingua();
        break;
    case CommandId::Help:
        // An empty name stands for no help file, and is reported here because OpenHelpFile would
        // silently do nothing with it.
        if (run.HelpFile.isEmpty())
            ReportMissingHelpFile();
        else
            OpenHelpFile(run.HelpFile);
        break;
    case CommandId::UpdateInformation: {
        QString command = QStringLiteral("INFO");
        if (hooks.onHelpCommand)
            hooks.onHelpCommand(command);
        break;
    }
    case CommandId::TrayBalloon:
        AttivaTry();
        break;
    case CommandId::Exit:
        close();
        break;
    case CommandId::TrayRestore:
        SetResetTryIcon(TrayIcon1);
        break;
    case CommandId::TrayExit:
        // The tray icon is reset before closing, by the same call that TrayRestore makes.
        SetResetTryIcon(TrayIcon1);
        close();
        break;
    case CommandId::LanguageIT:
        ChooseLanguageCode(QStringLiteral("IT"));
        break;
    case CommandId::LanguageEN:
        ChooseLanguageCode(QStringLiteral("EN"));
        break;
    case CommandId::LanguageES:
        ChooseLanguageCode(QStringLiteral("ES"));
        break;
    case CommandId::LanguageRO:
        ChooseLanguageCode(QStringLiteral("RO"));
        break;
    case CommandId::NormsHelp:
        OpenHelpFile(CollectionFiles::StandardsHelpFile(services.launcherFolder));
        break;
    default:
        break;
    }
}

void MDIForm1::StatusBar_PaneClick(kit::StatusBarPane* pane) {
    if (!pane)
        return;
    switch (static_cast<PaneId>(pane->id())) {
    case PaneId::Version:
        if (hooks.onStartUpdater)
            hooks.onStartUpdater();
        break;
    case PaneId::VersionWarning:
        if (hooks.onShowUpdateInformation)
            hooks.onShowUpdateInformation();
        break;
    case PaneId::Language:
        SelezionaLingua();
        break;
    default:
        break;
    }
}

// Every tool is started the same way: the balloon follows only a start that worked.
void MDIForm1::StartTool(const ToolCatalogue::Tool& tool) {
    if (Shell2(ToolCatalogue::ExecutablePath(services.launcherFolder, tool)))
        AttivaTry();
}

// Succeeds when the file exists and the shell reports a start. The program's own folder is passed
// along with its path. An absent shell service counts as a failed start, not as a missing file,
// and gives the "Cannot start" message.
bool MDIForm1::Shell2(const QString& F) {
    QString message;
    if (!ModulePUB::FileExists(F))
        message = QStringLiteral("Path not found: ") + F;
    else if (!services.shell || !services.shell->startProgram(F, {}, QFileInfo(F).absolutePath()))
        message = QStringLiteral("Cannot start: ") + F;
    else
        return true;
    // Without a message service the failure is silent, but the caller still gets false and
    // StartTool shows no balloon.
    if (services.messages)
        services.messages->show(message, platform::Messages::Icon::None,
                                platform::Messages::Buttons::Ok, services.appTitle);
    return false;
}

void MDIForm1::AttivaTry() {
    SetSistemTrayInfo(TrayIcon1, services.appTitle, Module_Language::GetText(1370, QString()), 10,
                      1);
}

// Stores the code and sets the help file for it. Unlike SelezionaLingua, this method does not
// itself call LoadLanguage or TranslateForm, nor does it close the window.
void MDIForm1::ChooseLanguageCode(const QString& code) {
    ModulePUB::SaveSetting(services, QStringLiteral("language"), code);
    Module_Language::SetHelpFile(services, run, code, QString(), QString());
}

// The site comes from a setting: only an absolute http or https address is opened.
void MDIForm1::OpenWebAddress(const QString& address) {
    OpenWebPage(services, address);
}

// No help file was found for the language: say which file is missing rather than do nothing.
void MDIForm1::ReportMissingHelpFile() {
    // run.HelpFile is empty at this point, so the name for the message is worked out again from
    // the current language.
    if (services.messages)
        services.messages->show(
            QStringLiteral("The help file %1 cannot be shown: it does not exist.")
                .arg(Module_Language::LanguageHelpFile(services, run.CurrentLanguage)),
            platform::Messages::Icon::Warning, platform::Messages::Buttons::Ok, services.appTitle);
}

void MDIForm1::OpenHelpFile(const QString& path) {
    // An empty path or an absent viewer makes this a no-op, so callers such as NormsHelp need no
    // test of their own.
    if (!path.isEmpty() && services.helpViewer)
        services.helpViewer->openHelpFile(path);
}
