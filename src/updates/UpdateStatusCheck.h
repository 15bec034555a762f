#pragma once

struct RunState;
class UpdateStatusView;

namespace Module_Update {

// The tick whose call does the one update check.
inline constexpr int UpdateCheckTick = 21;
// The image manager's icon that marks the version pane once an update is known.
inline constexpr int UpdateIconId = 2;

// One tick of the main window's update timer: counts run.UpdateTicks in the first pane, and on
// the 21st tick asks run.UpdateInfo once whether a newer version exists and shows the answer.
// True while the timer is to keep running.
bool UpdateStatusTick(RunState& run, UpdateStatusView& view);

} // namespace Module_Update
