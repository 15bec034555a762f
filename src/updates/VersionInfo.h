#pragma once

#include <QString>

namespace Module_Update {

// The title and version texts of the status bar's version pane; the blanks belong to the texts.
struct VersionInfo {
    QString FullTitle;   // " " title " " version "  "
    QString VersionOnly; // " " version " "
};

// major.minor.build.revision in plain decimal digits.
QString VersionText(int major, int minor, int build, int revision);
// The launcher's own version text; its third number is BuildNumber, always 0.
QString VersionText();

VersionInfo GetVersionInfo(const QString& appTitle, const QString& versionText);
// The launcher's title and version, read anew on every call.
VersionInfo GetVersionInfo(const QString& appTitle);

} // namespace Module_Update
