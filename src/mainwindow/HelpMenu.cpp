/*
 * Adds the right-aligned HELP popup to the ribbon and fills it from a fixed table. The numbers
 * given to the items are those that CommandBars_Execute answers, so a new row needs a case there
 * too.
 */
#include "MDIForm1.h"

#include "CommandId.h"
#include "StatusPanes.h"
#include "kit/RibbonBar.h"
#include "localisation/Module_Language.h"

namespace {

// A text id other than 0 takes precedence and the caption is then ignored: SelezionaLingua shows
// text 1000, while WebSite shows its fixed caption.
struct HelpItem {
    CommandId command;
    qint32 textId; // 0: the fixed caption
    const char* caption;
    bool separator;
};

// The HELP menu in its order; the first item's flag draws no line.
constexpr HelpItem HelpItems[] = {
    {CommandId::WebSite, 0, "Web Site", true},
    {CommandId::KarneloOnLine, 0, "Karnelo On-line", false},
    {CommandId::SelezionaLingua, 1000, "", true},
    {CommandId::Help, 0, "Help...", true},
    {CommandId::UpdateInformation, 1020, "", false},
    {CommandId::TrayBalloon, 1380, "", true},
    {CommandId::Exit, 1030, "", true},
};

} // namespace

void MDIForm1::CreateControHelp(kit::RibbonBar* RibbonBar) {
    if (!RibbonBar)
        return;
    kit::CommandBarControl* help = RibbonBar->controls()->add(
        kit::ControlType::ButtonPopup, CommandNumber(CommandId::HelpMenu), QStringLiteral("&HELP"));
    help->setFlags(kit::FlagRightAlign);
    kit::ControlList* items = help->commandBar()->controls();
    for (const HelpItem& item : HelpItems) {
        const QString caption = item.textId ? Module_Language::GetText(item.textId, QString())
                                            : QString::fromUtf8(item.caption);
        kit::CommandBarControl* control =
            items->add(kit::ControlType::Button, CommandNumber(item.command), caption);
        if (item.separator)
            control->setBeginGroup(true);
        // The panes object gets hold of this item, so it must exist before the menu is built. The
        // item starts disabled.
        if (item.command == CommandId::UpdateInformation) {
            panes->setUpdateItem(control);
            control->setEnabled(false);
        }
    }
}
