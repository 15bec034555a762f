#include "startup/Main.h"
#include "core/RunState.h"
#include "mainwindow/MDIForm1.h"
#include "platform/FixedFileInfoReader.h"
#include "platform/IniSettingsStore.h"
#include "platform/LocalFileFinder.h"
#include "platform/QtInternet.h"
#include "platform/QtMessages.h"
#include "platform/QtShell.h"
#include "platform/Services.h"
#include "platform/helpviewer/ChmHelpViewer.h"
#include "platform/registry/FileRegistry.h"

#include <QApplication>
#include <QPointer>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The program lives exactly as long as its main window: help windows left open do not keep
    // it running, and a main window hidden in the tray does not end it.
    QApplication::setQuitOnLastWindowClosed(false);

    const QString configFolder = platform::IniSettingsStore::defaultFolder();
    platform::IniSettingsStore settings(configFolder);
    platform::QtInternet internet;
    platform::QtShell shell;
    platform::QtMessages messages;
    platform::ChmHelpViewer helpViewer(&messages, &shell);
    platform::FileRegistry registry(configFolder + QStringLiteral("/Karnelo/Registry"));
    platform::FixedFileInfoReader fileVersion;
    platform::LocalFileFinder fileFinder;

    platform::Services services;
    services.settings = &settings;
    services.internet = &internet;
    services.shell = &shell;
    services.messages = &messages;
    services.helpViewer = &helpViewer;
    services.registry = &registry;
    services.fileVersion = &fileVersion;
    services.fileFinder = &fileFinder;
    services.launcherFolder = QCoreApplication::applicationDirPath();
    // The fatal paths end the program at once: no window's closing handlers run.
    services.endProgram = [] {
        std::fflush(nullptr);
        std::_Exit(EXIT_FAILURE);
    };

    // The values of the run the procedures share, beside the services.
    RunState run;

    QPointer<MDIForm1> mainWindow;
    Startup::StartOptions options;
    options.showMainWindow = [&] {
        auto* window = new MDIForm1(services, run);
        window->setAttribute(Qt::WA_DeleteOnClose);
        QObject::connect(window, &QObject::destroyed, &app, &QCoreApplication::quit);
        mainWindow = window;
        window->Show();
    };
    Startup::Main(services, run, options);

    // A splash closed before it showed anything, or a main window closed during the splash,
    // leaves nothing to run for.
    if (!mainWindow)
        return EXIT_SUCCESS;
    const int result = QApplication::exec();
    delete mainWindow;
    return result;
}
