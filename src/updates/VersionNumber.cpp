/*
 * Reads dotted version texts into four numbers and orders them by the first part that differs, so
 * 1.10 is newer than 1.9.
 */
#include "updates/VersionNumber.h"

#include <QStringList>
#include <limits>

std::optional<VersionNumber> ParseVersionNumber(const QString& text) {
    // The split keeps empty parts, so "", "1." and "1..2" fail below.
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > 4)
        return std::nullopt;
    VersionNumber version{0, 0, 0, 0};
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        // Ten digits are enough for 4294967295 and cannot overflow the 64-bit sum; leading zeros
        // count towards them.
        if (part.isEmpty() || part.size() > 10)
            return std::nullopt;
        quint64 value = 0;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
            value = value * 10 + quint64(c.unicode() - '0');
        }
        if (value > std::numeric_limits<quint32>::max())
            return std::nullopt;
        version[size_t(i)] = quint32(value);
    }
    return version;
}

int CompareVersionNumbers(const VersionNumber& a, const VersionNumber& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}
