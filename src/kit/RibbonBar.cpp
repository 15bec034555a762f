/*
 * Keeps the ribbon's tabs in order and tells the owner, if there is one, of each tab added.
 * Control lookup asks the tabs first, then the bar's own controls.
 */
#include "RibbonBar.h"

#include "CommandBars.h"

namespace kit {

RibbonBar::RibbonBar(CommandBars* owner, const QString& name, QObject* parent)
    : CommandBar(owner, name, BarPosition::Top, parent) {}

RibbonTab* RibbonBar::insertTab(int position, const QString& caption) {
    auto* added = new RibbonTab(owner(), caption, this);
    // With three tabs, position 2 gives index 1, while 0 or 4 gives 3, the end.
    const int index = position >= 1 && position <= tabs.size() ? position - 1 : tabs.size();
    tabs.insert(index, added);
    if (owner())
        owner()->notifyStructureChanged();
    return added;
}

RibbonTab* RibbonBar::tab(int index) const {
    return index >= 0 && index < tabs.size() ? tabs.at(index) : nullptr;
}

CommandBarControl* RibbonBar::findControl(qint32 id) const {
    for (RibbonTab* t : tabs)
        if (CommandBarControl* found = t->findControl(id))
            return found;
    return CommandBar::findControl(id);
}

} // namespace kit
