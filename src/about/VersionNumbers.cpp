#include "about/VersionNumbers.h"

#include <QStringList>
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

std::optional<quint32> ReadVersionPart(QStringView text) {
    const auto value = readDigits(text.trimmed(), std::numeric_limits<quint32>::max());
    if (!value)
        return std::nullopt;
    return static_cast<quint32>(*value);
}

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

std::optional<FourPartVersion> ReadFourPartVersion(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 4)
        return std::nullopt;
    FourPartVersion version{};
    for (int i = 0; i < 4; ++i) {
        const auto part = ReadVersionPart(parts[i]);
        if (!part)
            return std::nullopt;
        version[i] = *part;
    }
    return version;
}

QString FourPartVersionText(const FourPartVersion& version) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(version[0])
        .arg(version[1])
        .arg(version[2])
        .arg(version[3]);
}

} // namespace ProgramData
