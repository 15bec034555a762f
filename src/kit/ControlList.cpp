/*
 * Keeps controls in the order they were added and looks them up by position or id, going down into
 * the bars that controls carry.
 */
#include "ControlList.h"

#include "CommandBar.h"
#include "CommandBars.h"

namespace kit {

ControlList::ControlList(CommandBars* owner, QObject* parent) : QObject(parent), bars(owner) {}

CommandBarControl* ControlList::add(ControlType type, qint32 id, const QString& caption) {
    auto* control = new CommandBarControl(bars, type, id, caption, this);
    items.append(control);
    if (bars)
        bars->notifyStructureChanged();
    return control;
}

CommandBarControl* ControlList::at(int index) const {
    return index >= 0 && index < items.size() ? items.at(index) : nullptr;
}

CommandBarControl* ControlList::find(qint32 id) const {
    for (CommandBarControl* control : items)
        if (control->id() == id)
            return control;
    // Nested bars come second, so a direct match wins: if the first control's popup holds id 7 and
    // the second control is 7, the second is returned.
    for (CommandBarControl* control : items)
        if (control->commandBar())
            if (CommandBarControl* found = control->commandBar()->findControl(id))
                return found;
    return nullptr;
}

} // namespace kit
