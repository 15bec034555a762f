#pragma once

class MDIForm1;

namespace platform {
struct Services;
}
struct RunState;

// Connects the main window's update timer, version text, version pane and warning pane to the
// update status, which reaches them through the window's status panes, and its HELP update item
// to the help and web command dispatcher.
void ConnectUpdateStatus(MDIForm1& form, const platform::Services& services, RunState& run);
