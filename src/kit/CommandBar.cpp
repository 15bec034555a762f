/*
 * Creates the bar's control list, sends id searches to it and leaves opening popups to the owner;
 * without an owner, showPopup does nothing.
 */
#include "CommandBar.h"

#include "CommandBars.h"

namespace kit {

CommandBar::CommandBar(CommandBars* owner, const QString& name, BarPosition position,
                       QObject* parent)
    : QObject(parent), bars(owner), barName(name), barPosition(position),
      list(new ControlList(owner, this)) {}

CommandBarControl* CommandBar::findControl(qint32 id) const {
    return list->find(id);
}

void CommandBar::showPopup() {
    if (bars)
        bars->requestPopup(this);
}

} // namespace kit
