/*
 * Turns the name of a help or web command into an action and carries it out. RunHelpCommand
 * normalises the name, HelpActionFor looks it up in a table of aliases, and a switch then opens a
 * page, asks the update component for its information box or starts the updater. Several names
 * lead to the same action, so a new alias needs just a table entry, while a new action needs a row
 * and a case in the switch as well.
 */
#include "updates/HelpCommands.h"

#include "core/ModulePUB.h"
#include "core/RunState.h"
#include "core/WebPage.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "updates/BrowserChooser.h"
#include "updates/UpdateInfoService.h"
#include "updates/UpdateStatusView.h"
#include "updates/UpdaterStart.h"
#include "updates/WebAddresses.h"

#include <QStringList>
#include <array>
#include <utility>

namespace Module_Update {

namespace {

// The names must be in upper case, because they are compared exactly with a command that has been
// upper-cased. No name stands in two rows, so the order of the rows does not matter. The array's
// size has to grow with a new row.
const std::array<std::pair<HelpAction, QStringList>, 7> Rows{{
    {HelpAction::UpdatesPage, {QStringLiteral("RSS")}},
    {HelpAction::Information,
     {QStringLiteral("INFO"), QStringLiteral("ID_HELP_INFORMAZIONI"),
      QStringLiteral("ID_HELP_INFO"), QStringLiteral("A")}},
    {HelpAction::Support, {QStringLiteral("SUPPORT"), QStringLiteral("TICKET")}},
    {HelpAction::Contact,
     {QStringLiteral("S"), QStringLiteral("ID_HELP_SUPPORTO"), QStringLiteral("ID_HELP_CONTATTACI"),
      QStringLiteral("ID_HELP_CONTACT"), QStringLiteral("SUPPORTO"), QStringLiteral("CONTATTI")}},
    {HelpAction::Online,
     {QStringLiteral("O"), QStringLiteral("ONLINE"), QStringLiteral("ID_HELP_KARNELOONLINE"),
      QStringLiteral("ID_HELP_TENDRO")}},
    {HelpAction::Faq,
     {QStringLiteral("F"), QStringLiteral("FAQ"), QStringLiteral("ID_HELP_HELPONLINE"),
      QStringLiteral("ID_HELP_FAQ")}},
    {HelpAction::Updater, {QStringLiteral("ID_HELP_VERSIONECONTROLLOAGGIORNAMENTI")}},
}};

// Prefers the program whose path is stored in the settings. StartUpdater steps in when FileExists
// does not find that path, and it alone needs run and form.
void startStoredUpdater(const platform::Services& services, const RunState& run,
                        UpdateStatusView& form) {
    const QString path =
        services.settings
            ? services.settings->read(QStringLiteral("Karnelo Autoupdate"),
                                      QStringLiteral("Settings"), QStringLiteral("Path"), QString())
            : QString();
    if (!ModulePUB::FileExists(path)) {
        StartUpdater(services, run, form);
        return;
    }
    // The stored path names the program itself; it is never read as a command line.
    if (services.shell)
        services.shell->startProgram(path, {}, QString());
}

} // namespace

// Strips blanks alone, so a tab or line break at an end stays and keeps the name from matching,
// which trimmed() would not do. " rss " becomes "RSS"; a command made of blanks brings first up to
// last and gives an empty text.
QString NormaliseHelpCommand(const QString& command) {
    const QString upper = command.toUpper();
    qsizetype first = 0;
    qsizetype last = upper.size();
    while (first < last && upper[first] == QLatin1Char(' '))
        ++first;
    while (last > first && upper[last - 1] == QLatin1Char(' '))
        --last;
    return upper.mid(first, last - first);
}

// The whole name has to match: "S" leads to Contact and "SUPPORT" to Support, but "SUP" gives
// None.
HelpAction HelpActionFor(const QString& normalisedCommand) {
    for (const auto& [action, names] : Rows) {
        if (names.contains(normalisedCommand))
            return action;
    }
    return HelpAction::None;
}

void RunHelpCommand(const platform::Services& services, const RunState& run, UpdateStatusView& form,
                    QString& command) {
    // Written back before the lookup, so the caller gets the normalised text even for a command
    // that is not known.
    command = NormaliseHelpCommand(command);
    switch (HelpActionFor(command)) {
    case HelpAction::UpdatesPage:
        // Opened through OpenWebPage, without the question for a browser that the four page
        // commands below bring up.
        OpenWebPage(services, UpdatesPageAddress(services));
        break;
    case HelpAction::Information:
        // The information box comes from the update component; while the run has none, the command
        // does nothing.
        if (run.UpdateInfo)
            run.UpdateInfo->ShowInformation(form.requester());
        break;
    case HelpAction::Support:
        Module_Update::OpenInBrowser(services, SupportSiteAddress(services));
        break;
    case HelpAction::Contact:
        Module_Update::OpenInBrowser(services, ContactPageAddress(services));
        break;
    case HelpAction::Online:
        Module_Update::OpenInBrowser(services, WebApplicationAddress(services));
        break;
    case HelpAction::Faq:
        Module_Update::OpenInBrowser(services, FaqPageAddress(services));
        break;
    case HelpAction::Updater:
        startStoredUpdater(services, run, form);
        break;
    case HelpAction::None:
        break;
    }
}

} // namespace Module_Update
