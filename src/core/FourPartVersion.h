#pragma once

#include <QString>
#include <array>
#include <compare>
#include <optional>

namespace core {

// A four-part version: major, minor, build and revision, each an unsigned 32-bit number. Versions
// order part by part, major first.
struct FourPartVersion {
    std::array<quint32, 4> parts{};

    // "a", "a.b", "a.b.c" or "a.b.c.d" in decimal digits only, missing parts 0; no value for
    // anything else, a part too large for 32 bits included.
    static std::optional<FourPartVersion> read(const QString& text);
    // At least four parts joined by "." (blanks around each allowed); parts after the fourth are
    // ignored.
    static std::optional<FourPartVersion> readFirstFour(const QString& text);
    // One part: decimal digits only (blanks around them allowed), 0..4294967295.
    static std::optional<quint32> readPart(QStringView text);

    // The four numbers in decimal joined by ".".
    QString text() const;
    // The first part (0 for major ... 3 for revision) in which the versions differ; no value
    // when they are equal.
    std::optional<int> differingPart(const FourPartVersion& other) const;

    friend auto operator<=>(const FourPartVersion&, const FourPartVersion&) = default;
};

} // namespace core
