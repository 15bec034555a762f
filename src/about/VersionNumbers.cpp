#include "about/VersionNumbers.h"

#include <limits>

namespace ProgramData {

namespace {

std::optional<quint64> readDigits(QStringView digits, quint64 limit) {
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<qint16> ReadProgramId(QStringView text) {
    QStringView digits = text.trimmed();
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits = digits.mid(1);
    const auto value = readDigits(digits, negative ? 32768 : 32767);
    if (!value)
        return std::nullopt;
    return static_cast<qint16>(negative ? -static_cast<qint32>(*value)
                                        : static_cast<qint32>(*value));
}

} // namespace ProgramData
