#pragma once

#include <QString>

namespace core {

// True when code holds nothing but letters, digits and blanks; only such a code goes into a file
// name or an address.
bool IsSafeLanguageCode(const QString& code);

} // namespace core
