#pragma once

#include "FakeHelpViewer.h"
#include "FakeInternet.h"
#include "FakeMessages.h"
#include "FakeSettingsStore.h"
#include "FakeShell.h"
#include "platform/Services.h"

#include <QTemporaryDir>

// A set of recording services around a temporary launcher folder, for one test.
struct TestServices {
    TestServices() {
        services.settings = &settings;
        services.internet = &internet;
        services.shell = &shell;
        services.messages = &messages;
        services.helpViewer = &helpViewer;
        services.launcherFolder = folder.path();
        services.endProgram = [this] { ++endProgramCalls; };
    }

    QTemporaryDir folder;
    FakeSettingsStore settings;
    FakeInternet internet;
    FakeShell shell;
    FakeMessages messages;
    FakeHelpViewer helpViewer;
    int endProgramCalls = 0;
    platform::Services services;
};
