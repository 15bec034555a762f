#pragma once

// The tray icon's fixed rules, apart from the window so that tables can test them.
namespace TrayRules {

// Balloon time-outs outside 10..30 seconds become 10.
int BalloonTimeOut(int timeOut);

enum class MouseUpAction { None, Restore, Popup };
// Left button brings a window in the tray back, right button opens the tray menu; anything
// else, and any button while the window is not in the tray, does nothing.
MouseUpAction TrayMouseUpAction(int button, bool inTray);

} // namespace TrayRules
