/*
 * Splits a text at its dots and passes each piece to the shared digit reader, so one bad piece
 * rejects the whole version. The strict reader and the first-four reader differ in how many parts
 * they accept and in whether blanks around a part are trimmed.
 */
#include "core/FourPartVersion.h"

#include "core/DecimalDigits.h"

#include <QStringList>
#include <limits>

namespace core {

namespace {

std::optional<quint32> readDigits(QStringView digits) {
    // The limit passed here makes the narrowing cast lossless.
    if (const auto value = ReadDecimalDigits(digits, std::numeric_limits<quint32>::max()))
        return static_cast<quint32>(*value);
    return std::nullopt;
}

} // namespace

std::optional<FourPartVersion> FourPartVersion::read(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > 4)
        return std::nullopt;
    FourPartVersion version;
    // Parts not given keep their initial 0, so "2.5" reads as 2.5.0.0. An empty text splits into
    // one empty part, which fails.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const auto part = readDigits(parts[i]);
        if (!part)
            return std::nullopt;
        version.parts[size_t(i)] = *part;
    }
    return version;
}

std::optional<FourPartVersion> FourPartVersion::readFirstFour(const QString& text) {
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 4)
        return std::nullopt;
    FourPartVersion version;
    for (size_t i = 0; i < 4; ++i) {
        const auto part = readPart(parts[qsizetype(i)]);
        if (!part)
            return std::nullopt;
        version.parts[i] = *part;
    }
    return version;
}

std::optional<quint32> FourPartVersion::readPart(QStringView text) {
    return readDigits(text.trimmed());
}

QString FourPartVersion::text() const {
    return QStringLiteral("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
}

std::optional<int> FourPartVersion::differingPart(const FourPartVersion& other) const {
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i] != other.parts[i])
            return int(i);
    return std::nullopt;
}

} // namespace core
