#pragma once

#include <QStringView>
#include <optional>

namespace core {

// The value of a text made only of the digits 0-9, at least one, no larger than limit; nothing
// for any other text. No sign, blank or separator is taken.
std::optional<quint64> ReadDecimalDigits(QStringView digits, quint64 limit);

} // namespace core
