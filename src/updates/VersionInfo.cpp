/*
 * Joins the launcher's version constants into one text and pads it with the blanks the version
 * pane expects; the shorter overloads fill in the launcher's own version.
 */
#include "VersionInfo.h"

#include "updates/Module_Update.h"

namespace Module_Update {

QString VersionText(int major, int minor, int build, int revision) {
    return QStringLiteral("%1.%2.%3.%4").arg(major).arg(minor).arg(build).arg(revision);
}

QString VersionText() {
    return VersionText(BENCHLIGHT_VERSION_MAJOR, BENCHLIGHT_VERSION_MINOR, BuildNumber,
                       BENCHLIGHT_VERSION_REVISION);
}

VersionInfo GetVersionInfo(const QString& appTitle, const QString& versionText) {
    const QString blank = QStringLiteral(" ");
    return {blank + appTitle + blank + versionText + blank + blank, blank + versionText + blank};
}

VersionInfo GetVersionInfo(const QString& appTitle) {
    return GetVersionInfo(appTitle, VersionText());
}

} // namespace Module_Update
