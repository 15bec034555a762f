#pragma once

#include <QString>
#include <memory>

#include "updates/UpdateInfoService.h"

// The shared update values of the run.
namespace Module_Update {

// The build number of every version text; nothing assigns it.
inline const int BuildNumber = 0;
// Created by Main once the splash has closed; empty before that.
inline std::unique_ptr<UpdateInfoService> UpdateInfo;

// The update status shared by the update-status tick and the updater start.
inline QString AvailableVersion;
inline QString UpdateMessage;
inline bool UpdateCheckDone = false;

} // namespace Module_Update
