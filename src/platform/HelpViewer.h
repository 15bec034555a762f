#pragma once

#include <QString>

namespace platform {

// Shows compiled help files. The full command set of the help class goes through here too.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;

    // Opens the help file at its default topic; false when it cannot be shown.
    virtual bool openHelpFile(const QString& path) = 0;
};

} // namespace platform
