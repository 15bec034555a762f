/*
 * Builds the number digit by digit and gives up at the first character outside 0-9 or the first
 * excess over limit.
 */
#include "core/DecimalDigits.h"

namespace core {

std::optional<quint64> ReadDecimalDigits(QStringView digits, quint64 limit) {
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        // With limit 255, "2567" stops at 256.
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

} // namespace core
