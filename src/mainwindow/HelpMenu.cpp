#include "MDIForm1.h"

#include "kit/RibbonBar.h"
#include "localisation/Module_Language.h"

namespace {

struct HelpItem {
    qint32 commandId;
    qint32 textId; // 0: the fixed caption
    const char* caption;
    bool separator;
};

// The HELP menu in its order; the first item's flag draws no line.
constexpr HelpItem HelpItems[] = {
    {40011, 0, "Web Site", true}, {4002, 0, "Karnelo On-line", false},
    {4011, 1000, "", true},       {4008, 0, "Help...", true},
    {1389, 1020, "", false},      {59142, 1380, "", true},
    {4007, 1030, "", true},
};

} // namespace

void MDIForm1::CreateControHelp(kit::RibbonBar* RibbonBar) {
    if (!RibbonBar)
        return;
    kit::CommandBarControl* help =
        RibbonBar->controls()->add(kit::ControlType::ButtonPopup, 4000, QStringLiteral("&HELP"));
    help->setFlags(kit::FlagRightAlign);
    kit::ControlList* items = help->commandBar()->controls();
    for (const HelpItem& item : HelpItems) {
        const QString caption = item.textId ? Module_Language::GetText(item.textId, QString())
                                            : QString::fromUtf8(item.caption);
        kit::CommandBarControl* control =
            items->add(kit::ControlType::Button, item.commandId, caption);
        if (item.separator)
            control->setBeginGroup(true);
        if (item.commandId == 1389) {
            CercaAggiornamenti = control;
            control->setEnabled(false);
        }
    }
}
