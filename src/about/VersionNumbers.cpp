#include "about/VersionNumbers.h"

#include "core/DecimalDigits.h"

namespace ProgramData {

std::optional<qint16> ReadProgramId(QStringView text) {
    QStringView digits = text.trimmed();
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits = digits.mid(1);
    const auto value = core::ReadDecimalDigits(digits, negative ? 32768 : 32767);
    if (!value)
        return std::nullopt;
    return static_cast<qint16>(negative ? -static_cast<qint32>(*value)
                                        : static_cast<qint32>(*value));
}

} // namespace ProgramData
