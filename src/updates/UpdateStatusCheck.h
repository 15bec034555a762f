#pragma once

#include "updates/Module_Update.h"

class UpdateStatusView;

namespace Module_Update {

// Ticks of the update timer counted so far; raised by every tick, never reset by the program.
inline int UpdateTicks = 0;

// The tick whose call does the one update check.
inline constexpr int UpdateCheckTick = 21;
// The image manager's icon that marks the version pane once an update is known.
inline constexpr int UpdateIconId = 2;

// One tick of the main window's update timer: counts in the first pane, and on the 21st tick
// stops the timer and asks UpdateInfo once whether a newer version exists; the answer, when it
// comes, is recorded and shown on view, and the first pane is emptied. True while the timer is
// to keep running.
bool UpdateStatusTick(UpdateStatusView& view);

} // namespace Module_Update
