/*
 * Passes the type, id and caption of a new control to the group's ControlList and returns what the
 * list gives back.
 */
#include "RibbonGroup.h"

namespace kit {

RibbonGroup::RibbonGroup(CommandBars* owner, const QString& caption, int id, QObject* parent)
    : QObject(parent), groupCaption(caption), groupId(id), list(new ControlList(owner, this)) {}

CommandBarControl* RibbonGroup::add(ControlType type, qint32 id, const QString& caption) {
    return list->add(type, id, caption);
}

} // namespace kit
