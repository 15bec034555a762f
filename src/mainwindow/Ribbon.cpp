/*
 * Builds the ribbon from the tool catalogue and keeps its tool buttons in step with the board.
 * CreateRibbon sets the options of the bars, adds the ribbon, then has CreateRibbonHome fill the
 * Home tab and CreateControHelp add the help part. Afterwards CommandBars_Update marks the button
 * whose tile the pointer entered last.
 */
#include "MDIForm1.h"

#include "ToolCatalogue.h"
#include "kit/CommandBars.h"
#include "kit/RibbonBar.h"
#include "localisation/AddRibbonControl.h"
#include "localisation/Module_Language.h"

void MDIForm1::CreateRibbon() {
    CommandBars->setIcons(ImageManager1);

    CommandBars->options().set(QStringLiteral("AlwaysShowFullMenus"), 0);
    CommandBars->options().set(QStringLiteral("ShowExpandButtonAlways"), 0);
    CommandBars->options().set(QStringLiteral("SyncFloatingBars"), 0);
    CommandBars->options().set(QStringLiteral("LargeIcons"), 1);
    CommandBars->setToolTipStyle(5);
    CommandBars->options().set(QStringLiteral("ShowToolTips"), 1);
    if (kit::CommandBar* menuBar = CommandBars->activeMenuBar())
        menuBar->options().set(QStringLiteral("ShowTextBelowIcons"), 1);

    CommandBars->setTheme(6);

    CommandBars->options().set(QStringLiteral("KeyboardCuesShow"), 2);
    CommandBars->setToolTipStyle(5);
    CommandBars->options().set(QStringLiteral("ShowShortcutInToolTips"), 1);

    kit::RibbonBar* ribbon = CommandBars->addRibbonBar(QStringLiteral("Karnelo"));
    // Without a ribbon there is nothing to hold the Home tab or the help part, so both are
    // skipped.
    if (!ribbon)
        return;
    ribbon->setDockFlags(kit::FlagStretched);
    ribbon->options().set(QStringLiteral("AllowMinimize"), 1);
    ribbon->options().set(QStringLiteral("MinimumVisibleWidth"), 0);

    CreateRibbonHome(ribbon, 1);
    CreateControHelp(ribbon);
}

kit::RibbonTab* MDIForm1::CreateRibbonHome(kit::RibbonBar* RibbonBar, int TabIndex) {
    using Module_Language::GetText;
    if (!RibbonBar)
        return nullptr;
    kit::RibbonTab* tab = RibbonBar->insertTab(TabIndex, QStringLiteral("Home"));
    const auto groups = ToolCatalogue::Groups();
    for (int g = 0; g < int(groups.size()); ++g) {
        const ToolCatalogue::Group& entry = groups[g];
        kit::RibbonGroup* group = tab->addGroup(
            GetText(entry.captionTextId, QString::fromUtf8(entry.defaultCaption)), entry.groupId);
        // The whole catalogue is scanned once for each group. tool.group is the group's index in
        // Groups(), not its groupId, so reordering the groups moves tools under other captions
        // unless their indexes change too.
        for (const ToolCatalogue::Tool& tool : ToolCatalogue::Tools()) {
            if (tool.group != g)
                continue;
            kit::CommandBarControl* button = Module_Language::AddRibbonControl(
                group, int(kit::ControlType::Button), tool.commandId, true, QString(), 0);
            if (button)
                button->setToolTipText(GetText(tool.tooltipTextId, QString()));
        }
        group->options().set(QStringLiteral("ControlsCentering"), 1);
    }
    tab->options().set(QStringLiteral("Selected"), 1);
    return tab;
}

kit::RibbonBar* MDIForm1::GetRibbonBar() const {
    // Null when there is no active menu bar or it is not a ribbon.
    return qobject_cast<kit::RibbonBar*>(CommandBars->activeMenuBar());
}

void MDIForm1::CommandBars_Update(kit::CommandBarControl* control) {
    if (!control)
        return;
    const qint32 id = control->id();
    // Controls that are not tools keep their checked state. While HoverCommandId is 0, no tool
    // button with a nonzero id is checked.
    if (ToolCatalogue::FindTool(id))
        control->setChecked(id == HoverCommandId);
}
