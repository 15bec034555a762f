#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

namespace platform {

// Opening addresses and starting programs. Never goes through a command interpreter.
class Shell {
public:
    virtual ~Shell() = default;

    // Opens an absolute http or https address with the desktop's browser; anything else is
    // refused and gives false.
    virtual bool openUrl(const QUrl& address) = 0;
    // Starts a program as a separate process with the given arguments, one element each, in the
    // given working folder (empty: the current one). True when the process started.
    virtual bool startProgram(const QString& program, const QStringList& arguments,
                              const QString& workingFolder) = 0;
};

} // namespace platform
