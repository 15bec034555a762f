#pragma once

#include <QString>

namespace platform {
struct Services;
}
struct RunState;
class UpdateStatusView;

namespace Module_Update {

// What a help or web command name asks for.
enum class HelpAction { None, UpdatesPage, Information, Support, Contact, Online, Faq, Updater };

// The command upper-cased, blanks at both ends removed.
QString NormaliseHelpCommand(const QString& command);
// The row a normalised command name belongs to.
HelpAction HelpActionFor(const QString& normalisedCommand);

// Carries out a help or web command by name; command is replaced by its normalised form. A step
// that fails is skipped silently. form is the main window, for the updater start.
void RunHelpCommand(const platform::Services& services, const RunState& run, UpdateStatusView& form,
                    QString& command);

} // namespace Module_Update
