#pragma once

#include <QString>
#include <functional>

namespace platform {
struct Services;
}
class QObject;
struct RunState;
class UpdateInfoService;
class UpdateStatusView;

namespace Module_Update {

inline constexpr int UrlExistsTimeoutMs = 10000;

// Asks whether address answers a HEAD request with status 200. An address that begins with
// neither "http:" nor "https:" (in any case) gets "http://" in front. Anything that is not an
// answer of 200 (refused, time-out, redirect, error) counts as not found. done gets the outcome
// and the address as tested, from the event loop, on behalf of requester: never once it is gone,
// and its end aborts the request.
void UrlExists(const platform::Services& services, const QString& address, QObject* requester,
               std::function<void(bool exists, const QString& tested)> done,
               int timeoutMs = UrlExistsTimeoutMs);

// The click on the version pane: with a known update, hands it to the updater and closes the
// launcher; otherwise repeats the check's message.
void StartUpdater(const platform::Services& services, const RunState& run, UpdateStatusView& form);

// Starts "upd.exe" of the launcher's folder with the parameter string for info's package (or its
// mirror in the "upd" folder for a minor upgrade, once the mirror has answered), then calls
// closeLauncher. Nothing is closed when the package address is refused, "upd.exe" is missing or
// does not start; the user is told. The mirror test runs on behalf of requester: when requester
// is gone before it answers, nothing more happens.
void HandOverToUpdater(const platform::Services& services, UpdateInfoService* info,
                       QObject* requester, std::function<void()> closeLauncher);

} // namespace Module_Update
