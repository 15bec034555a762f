/*
 * Reads text ids from tags and rounds them to whole numbers, halves to even. All conversions go
 * through RoundTo, which yields nothing when the value does not fit the target type.
 */
#include "TagTextId.h"

#include "core/ModulePUB.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace Module_Language {

namespace {

std::optional<double> RoundHalfEven(double n) {
    if (!std::isfinite(n))
        return std::nullopt;
    const double floor = std::floor(n);
    const double fraction = n - floor;
    if (fraction > 0.5)
        return floor + 1;
    if (fraction < 0.5)
        return floor;
    // Exactly halfway, the even neighbour wins: 2.5 gives 2, 3.5 gives 4, and -2.5, with floor -3,
    // gives -2.
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

template <typename Int> std::optional<Int> RoundTo(double n) {
    const std::optional<double> rounded = RoundHalfEven(n);
    if (!rounded || *rounded < std::numeric_limits<Int>::min() ||
        *rounded > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(*rounded);
}

} // namespace

std::optional<qint32> RoundToInt32(double n) {
    return RoundTo<qint32>(n);
}

std::optional<qint32> TagTextId(const QVariant& tag) {
    const double n = ModulePUB::ValNumber(tag).value_or(0);
    // Written as a negation so that NaN is turned away too.
    if (!(n > 0))
        return std::nullopt;
    return RoundToInt32(n);
}

std::optional<qint16> HeaderTextId(const QString& tag) {
    const QString text = tag.trimmed();
    bool ok = false;
    // The user's format goes first, so it decides for a text that both formats accept.
    double n = QLocale::system().toDouble(text, &ok);
    if (!ok)
        n = QLocale::c().toDouble(text, &ok);
    if (!ok)
        return std::nullopt;
    return RoundTo<qint16>(n);
}

} // namespace Module_Language
