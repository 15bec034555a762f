/*
 * Adds a control to a ribbon group and sets its id, separator and texts, which come from the
 * string table for a positive command id and from the caller otherwise.
 */
#include "AddRibbonControl.h"

#include "Module_Language.h"
#include "kit/RibbonGroup.h"

namespace Module_Language {

kit::CommandBarControl* AddRibbonControl(kit::RibbonGroup* group, int kind, qint32 commandId,
                                         bool separator, const QString& caption,
                                         qint32 fallbackId) {
    if (!group)
        return nullptr;
    kit::CommandBarControl* control =
        group->add(static_cast<kit::ControlType>(kind), commandId, caption);
    control->setId(commandId);
    control->setBeginGroup(separator);
    // A positive id without a table entry gives an empty text outside id-display mode, and that
    // text then replaces the caption passed to add.
    const QString text = GetText(commandId, QString());
    if (commandId <= 0) {
        control->setId(fallbackId);
        control->setCaption(caption);
        control->setToolTipText(QString());
    } else {
        control->setCaption(text);
        control->setToolTipText(text);
        control->setCategory(text);
        control->setDescriptionText(text);
    }
    return control;
}

} // namespace Module_Language
