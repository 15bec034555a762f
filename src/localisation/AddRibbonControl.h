#pragma once

#include <QString>

namespace kit {
class CommandBarControl;
class RibbonGroup;
} // namespace kit

namespace Module_Language {

// Adds a control to a ribbon group with its texts looked up by command id: caption, tooltip,
// category and description all take that one text. A command id of 0 or less takes fallbackId
// and the given caption instead. Gives nullptr when no control could be added.
kit::CommandBarControl* AddRibbonControl(kit::RibbonGroup* group, int kind, qint32 commandId,
                                         bool separator, const QString& caption, qint32 fallbackId);

} // namespace Module_Language
