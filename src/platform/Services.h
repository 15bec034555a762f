#pragma once

#include <QString>
#include <functional>

namespace platform {

class SettingsStore;
class Internet;
class Shell;
class Messages;
class HelpViewer;
class Registry;
class FileVersion;
class FileFinder;
class FileReader;

// The one set of platform services the running program builds at start; a test hands in fakes.
struct Services {
    SettingsStore* settings = nullptr;
    Internet* internet = nullptr;
    Shell* shell = nullptr;
    Messages* messages = nullptr;
    HelpViewer* helpViewer = nullptr;
    Registry* registry = nullptr;
    FileVersion* fileVersion = nullptr;
    FileFinder* fileFinder = nullptr;
    // Reads the launcher's own data files; none: the local file system.
    FileReader* fileReader = nullptr;

    // The folder of the launcher's executable, without a trailing "/".
    QString launcherFolder;
    // The application title shown on message boxes and in the version pane.
    QString appTitle = QStringLiteral("Benchlight");
    // Ends the program at once, without any window's closing handlers (the fatal paths).
    std::function<void()> endProgram;
};

} // namespace platform
