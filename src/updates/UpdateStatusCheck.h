#pragma once

struct RunState;
class UpdateStatusView;

namespace Module_Update {

// The tick whose call does the one update check.
inline constexpr int UpdateCheckTick = 21;
// The image manager's icon that marks the version pane once an update is known.
inline constexpr int UpdateIconId = 2;

// One tick of the main window's update timer: counts run.UpdateTicks in the first pane, and on
// the 21st tick stops the timer and asks run.UpdateInfo once whether a newer version exists; the
// answer, when it comes, is recorded in run and shown on view, and the first pane is emptied.
// True while the timer is to keep running. run and view must outlive the requests of
// view.requester().
bool UpdateStatusTick(RunState& run, UpdateStatusView& view);

} // namespace Module_Update
