/*
 * Builds the address of a language's news and gives the news text uniform CR LF line ends.
 */
#include "NewsText.h"

#include "core/LanguageCode.h"
#include "platform/TextDecoding.h"
#include "platform/WebAddress.h"

namespace NewsText {

QString NewsAddress(const QString& base, const QString& languageCode) {
    // Checked before joining, since a slash or dot in the code would change the address's path.
    if (!core::IsSafeLanguageCode(languageCode))
        return {};
    const QString address = base + languageCode + QStringLiteral(".txt");
    return platform::isWebAddress(address) ? address : QString();
}

QString JoinLines(const QString& text) {
    QString joined;
    joined.reserve(text.size() + text.size() / 16 + 2);
    for (const QStringView line : platform::splitLines(text)) {
        joined += line;
        joined += QStringLiteral("\r\n");
    }
    return joined;
}

} // namespace NewsText
