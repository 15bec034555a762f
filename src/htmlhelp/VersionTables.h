#pragma once

#include "platform/FileVersion.h"

#include <QString>
#include <optional>

// The version text of a file's version record: "4.74.8702.00", or "5.00.0000" without a build.
QString VersionText(const platform::FixedFileVersion& version);

// Release names of the help viewer and the browser engine by their whole version text, or
// "unknown".
QString HHFriendlyNameOf(const QString& version);
QString IEFriendlyNameOf(const QString& version);

// The minimum version a minimum-configuration code stands for, or no value for an unknown code.
std::optional<QString> HHMinimumVersion(qint32 code);
std::optional<QString> IEMinimumVersion(qint32 code);

// True when both texts are versions of dot-separated numbers and the first is at least the
// second, comparing part by part as numbers (a missing part counts as 0).
bool VersionReaches(const QString& version, const QString& minimum);
