#pragma once

#include <QString>
#include <memory>

#include "updates/UpdateInfoService.h"

// The shared start-up and update values of the run.
namespace Module_Update {

// The launcher's product code, handed to the update component and shown on the splash.
inline QString ProductCode;
inline int SplashBuildNumber = 0;
// The build number of every version text; nothing assigns it.
inline const int BuildNumber = 0;
// Set while the splash is up; Main waits while it is set.
inline bool SplashRunning = false;
// Created by Main once the splash has closed; empty before that.
inline std::unique_ptr<UpdateInfoService> UpdateInfo;

// The update status shared by the update-status tick and the updater start.
inline QString AvailableVersion;
inline QString UpdateMessage;
inline bool UpdateCheckDone = false;

} // namespace Module_Update
