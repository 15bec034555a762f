#pragma once

#include "FakeFileFinder.h"
#include "FakeFileVersion.h"
#include "FakeHelpViewer.h"
#include "FakeInternet.h"
#include "FakeMessages.h"
#include "FakeRegistry.h"
#include "FakeSettingsStore.h"
#include "FakeShell.h"
#include "core/RunState.h"
#include "platform/Services.h"

#include <QTemporaryDir>

// A set of recording services around a temporary launcher folder, and a fresh run state, for one
// test.
struct TestServices {
    TestServices() {
        services.settings = &settings;
        services.internet = &internet;
        services.shell = &shell;
        services.messages = &messages;
        services.helpViewer = &helpViewer;
        services.registry = &registry;
        services.fileVersion = &fileVersion;
        services.fileFinder = &fileFinder;
        services.launcherFolder = folder.path();
        services.endProgram = [this] { ++endProgramCalls; };
    }

    // The launcher folder lies inside a private parent, so that what a test looks for beside it
    // (the shared styles folder "../Styles18") is never another run's.
    QTemporaryDir parentFolder;
    QTemporaryDir folder{parentFolder.path() + QStringLiteral("/Benchlight-XXXXXX")};
    FakeSettingsStore settings;
    FakeInternet internet;
    FakeShell shell;
    FakeMessages messages;
    FakeHelpViewer helpViewer;
    FakeRegistry registry;
    FakeFileVersion fileVersion;
    FakeFileFinder fileFinder;
    int endProgramCalls = 0;
    platform::Services services;
    RunState run;
};
