#pragma once

#include <QString>
#include <functional>

namespace platform {
struct Services;
}
class UpdateInfoService;

// Stand-in for the updater hand-over of the updates module until it is part of the build: starts
// "upd.exe" of the launcher's folder with the one parameter "Path|address|flag" (the mirror in
// the "upd" folder for a minor upgrade, when it answers), then calls closeMainWindow. Nothing is
// closed when the address is refused, "upd.exe" is missing or does not start; the user is told.
namespace AboutUpdaterAdapter {

// The package address with "upd/" before its last element and every "exe" of that element
// turned into "zip" (case counts).
QString MirrorCandidate(const QString& address);

bool HandOverToUpdater(const platform::Services& services, UpdateInfoService* info,
                       const std::function<void()>& closeMainWindow);

} // namespace AboutUpdaterAdapter
