#pragma once

#include <QStringView>
#include <optional>

namespace platform {

// The character that a named character reference of HTML stands for ("cent" for "&cent;"), or no
// value for a name HTML does not define. Names are case-sensitive, as in HTML.
std::optional<char32_t> namedCharacter(QStringView name);

} // namespace platform
