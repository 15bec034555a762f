/*
 * Tests each character; an empty code passes, and letters of any script count.
 */
#include "core/LanguageCode.h"

namespace core {

bool IsSafeLanguageCode(const QString& code) {
    for (const QChar c : code)
        if (!c.isLetter() && !c.isDigit() && c != QLatin1Char(' '))
            return false;
    return true;
}

} // namespace core
