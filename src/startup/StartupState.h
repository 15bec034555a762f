#pragma once

#include <QString>

// The start-up values of the run, shared by Main and the splash.
namespace Startup {

// The launcher's product code, handed to the update component and shown on the splash.
inline QString ProductCode;
inline int SplashBuildNumber = 0;
// Set while the splash is up; Main waits while it is set.
inline bool SplashRunning = false;

} // namespace Startup
