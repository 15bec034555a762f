/*
 * Creates a tab's groups, keeps them in the order they were added and searches them in that order,
 * so the first group holding an id wins.
 */
#include "RibbonTab.h"

#include "CommandBars.h"

namespace kit {

RibbonTab::RibbonTab(CommandBars* owner, const QString& caption, QObject* parent)
    : QObject(parent), bars(owner), tabCaption(caption) {}

RibbonGroup* RibbonTab::addGroup(const QString& caption, int id) {
    auto* added = new RibbonGroup(bars, caption, id, this);
    groups.append(added);
    // The group is in the list by now, so listeners that read the tab find it.
    if (bars)
        bars->notifyStructureChanged();
    return added;
}

RibbonGroup* RibbonTab::group(int index) const {
    return index >= 0 && index < groups.size() ? groups.at(index) : nullptr;
}

CommandBarControl* RibbonTab::findControl(qint32 id) const {
    for (RibbonGroup* g : groups)
        if (CommandBarControl* found = g->controls()->find(id))
            return found;
    return nullptr;
}

} // namespace kit
