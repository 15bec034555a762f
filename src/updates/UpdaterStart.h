#pragma once

#include <QString>
#include <functional>

namespace platform {
struct Services;
}
struct RunState;
class UpdateInfoService;
class UpdateStatusView;

namespace Module_Update {

inline constexpr int UrlExistsTimeoutMs = 10000;

// True when address answers a HEAD request with status 200. An address that begins with neither
// "http:" nor "https:" (in any case) gets "http://" in front, and the caller's text keeps it.
// Anything that is not an answer of 200 (refused, time-out, redirect, error) counts as not found.
bool UrlExists(const platform::Services& services, QString& address,
               int timeoutMs = UrlExistsTimeoutMs);

// The click on the version pane: with a known update, hands it to the updater and closes the
// launcher; otherwise repeats the check's message.
void StartUpdater(const platform::Services& services, const RunState& run, UpdateStatusView& form);

// Starts "upd.exe" of the launcher's folder with the parameter string for info's package (or its
// mirror in the "upd" folder for a minor upgrade), then calls closeLauncher. Nothing is closed
// when the package address is refused, "upd.exe" is missing or does not start; the user is told.
// True when the updater started.
bool HandOverToUpdater(const platform::Services& services, UpdateInfoService* info,
                       const std::function<void()>& closeLauncher);

} // namespace Module_Update
