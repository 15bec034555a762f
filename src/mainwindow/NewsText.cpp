#include "NewsText.h"

#include "platform/WebAddress.h"

namespace NewsText {

static bool isSafeLanguageCode(const QString& code) {
    for (const QChar c : code)
        if (!c.isLetterOrNumber() && c != QLatin1Char(' '))
            return false;
    return true;
}

QString NewsAddress(const QString& base, const QString& languageCode) {
    if (!isSafeLanguageCode(languageCode))
        return {};
    const QString address = base + languageCode + QStringLiteral(".txt");
    return platform::isWebAddress(address) ? address : QString();
}

QString JoinLines(const QString& text) {
    QString joined;
    joined.reserve(text.size() + text.size() / 16 + 2);
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype end = start;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        joined += QStringView(text).mid(start, end - start);
        joined += QStringLiteral("\r\n");
        if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n &&
            text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;
    }
    return joined;
}

} // namespace NewsText
