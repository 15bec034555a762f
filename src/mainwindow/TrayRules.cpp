/*
 * Both rules depend on their arguments alone; a time-out of 30 stays 30, but 31 becomes 10, not
 * 30.
 */
#include "TrayRules.h"

namespace TrayRules {

int BalloonTimeOut(int timeOut) {
    return timeOut >= 10 && timeOut <= 30 ? timeOut : 10;
}

MouseUpAction TrayMouseUpAction(int button, bool inTray) {
    if (!inTray)
        return MouseUpAction::None;
    if (button == 1)
        return MouseUpAction::Restore;
    if (button == 2)
        return MouseUpAction::Popup;
    return MouseUpAction::None;
}

} // namespace TrayRules
