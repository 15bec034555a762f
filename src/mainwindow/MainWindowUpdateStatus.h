#pragma once

class MDIForm1;

namespace platform {
struct Services;
}
struct RunState;

// Connects the main window's update timer, version text, version pane, warning pane and HELP
// update item to the update status, which reaches them through the window's status panes.
void ConnectUpdateStatus(MDIForm1& form, const platform::Services& services, RunState& run);
