#pragma once

#include "platform/HelpViewer.h"

namespace platform {

// Hands a help file to the desktop's program for its type; stands in until the launcher has a
// help viewer of its own.
class DesktopHelpViewer : public HelpViewer {
public:
    bool openHelpFile(const QString& path) override;
};

} // namespace platform
