#pragma once

#include <QString>
#include <memory>

class UpdateInfoService;

// The values of one run that the launcher's procedures share, under their own names. The program
// makes one in app/main.cpp and hands it on beside the services; a test makes a fresh one.
struct RunState {
    // Start-up: the product code handed to the update component and shown on the splash, the
    // splash's build number, and whether the splash is up (Main waits while it is).
    QString ProductCode;
    int SplashBuildNumber = 0;
    bool SplashRunning = false;

    // The language code of the run, normally two upper-case letters such as "IT" or "EN".
    QString CurrentLanguage;
    // The compiled help file the HELP menu's help item opens; empty until a language with a help
    // file has been chosen.
    QString HelpFile;
    // The appearance number the kit controls receive; 0 at start, set by the visual style.
    int CurrentAppearance = 0;

    // The update-information component, created by Main once the splash has closed.
    std::shared_ptr<UpdateInfoService> UpdateInfo;
    // The update status shared by the update-status tick and the updater start.
    QString AvailableVersion;
    QString UpdateMessage;
    bool UpdateCheckDone = false;
    // Ticks of the update timer counted so far; raised by every tick, never reset.
    int UpdateTicks = 0;
};
