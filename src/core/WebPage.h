#pragma once

#include <QString>

namespace platform {
struct Services;
}

// Opens an absolute http or https address in the desktop's browser; anything else is never
// opened. When no browser could be started the user is told, with the address, so that a click
// never goes unanswered. True when the page was opened.
bool OpenWebPage(const platform::Services& services, const QString& address);
