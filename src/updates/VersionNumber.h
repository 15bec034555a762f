#pragma once

#include <QString>
#include <array>
#include <optional>

// A four-part version number: major, minor, build and revision, each an unsigned number.
using VersionNumber = std::array<quint32, 4>;

// Reads "a", "a.b", "a.b.c" or "a.b.c.d" (decimal digits only, missing parts are 0); no value for
// anything else, a part too large for 32 bits included.
std::optional<VersionNumber> ParseVersionNumber(const QString& text);

// Negative, zero or positive as a is older than, equal to or newer than b, part by part.
int CompareVersionNumbers(const VersionNumber& a, const VersionNumber& b);
