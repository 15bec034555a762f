#pragma once

// The update values of the run that never change; the others are in RunState.
namespace Module_Update {

// The build number of every version text; nothing assigns it.
inline const int BuildNumber = 0;

} // namespace Module_Update
