#pragma once

#include "core/ModulePUB.h"
#include "core/RunState.h"
#include "platform/IniSettingsStore.h"
#include "platform/QtInternet.h"
#include "platform/QtMessages.h"
#include "platform/QtShell.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdlib>
#include <optional>

// What the benchmarks that start the launcher share: the demo collection the build lays out beside
// them, and the launcher's services around a temporary settings folder.

// The launcher's folder in the demo collection: its executable and string tables.
inline QString demoLauncherFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../demo/Benchlight"));
}

// The environment a measured child process runs in: this one, without a screen.
inline QProcessEnvironment offscreenEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

// The launcher's services around a settings folder that holds the chosen language and the
// launcher's path, as a start finds them once the launcher has run before.
struct LauncherServices {
    // Settings written now, in a temporary folder of their own.
    LauncherServices() : LauncherServices(QString()) {}
    // The settings another LauncherServices wrote in that folder; a folder not named writes them.
    explicit LauncherServices(const QString& preparedSettingsFolder)
        : settingsFolder(preparedSettingsFolder.isEmpty() ? std::make_optional<QTemporaryDir>()
                                                          : std::nullopt),
          settings(settingsFolder ? settingsFolder->path() : preparedSettingsFolder) {
        services.settings = &settings;
        services.internet = &internet;
        services.shell = &shell;
        services.messages = &messages;
        services.launcherFolder = demoLauncherFolder();
        services.endProgram = [] { std::_Exit(3); };
        if (!settingsFolder)
            return;
        ModulePUB::SaveSetting(services, QStringLiteral("language"), QStringLiteral("EN"));
        ModulePUB::SaveSetting(services, QStringLiteral("Path"),
                               services.launcherFolder + QStringLiteral("/Benchlight.exe"));
    }

    // The folder of settings written here, if these services wrote them.
    QString settingsPath() const { return settingsFolder ? settingsFolder->path() : QString(); }

    std::optional<QTemporaryDir> settingsFolder;
    platform::IniSettingsStore settings;
    platform::QtInternet internet;
    platform::QtShell shell;
    platform::QtMessages messages;
    platform::Services services;
    RunState run;
};
