#pragma once

#include "platform/Shell.h"

namespace platform {

// Opens addresses with the desktop's browser and starts programs as detached processes.
class QtShell : public Shell {
public:
    bool openUrl(const QUrl& address) override;
    bool startProgram(const QString& program, const QStringList& arguments,
                      const QString& workingFolder) override;
};

} // namespace platform
