/*
 * Wraps the settings store under one fixed application and section, and starts background
 * downloads whose outcome is reduced to a single yes or no. The number readers form a chain: a
 * variant is turned into text with commas made into dots, blanks are dropped, and the leading part
 * is read either as a prefixed hexadecimal or octal number or as a decimal one. Text without a
 * leading number gives 0, while a variant that has no text form gives no value.
 */
#include "core/ModulePUB.h"

#include "platform/Internet.h"
#include "platform/Services.h"
#include "platform/SettingsStore.h"
#include "platform/WebAddress.h"

#include <QFileInfo>
#include <QMetaType>
#include <charconv>
#include <string>

namespace ModulePUB {

namespace {

bool isDigitIn(QChar c, int base) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0' < base;
    return base == 16 && ((u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F'));
}

// The digits after "&H" or "&O" as an unsigned number.
double readPrefixed(QStringView text, int base) {
    // Summing in a double keeps a long run of digits from wrapping round. Reading ends at the
    // first character that is no digit in this base, so "&O18" gives 1.
    double value = 0;
    for (const QChar c : text) {
        if (!isDigitIn(c, base))
            break;
        const char16_t u = c.unicode();
        // Setting bit 0x20 turns an upper-case letter into lower case, so "F" gives 5 + 10 = 15
        // and "&H1F" gives 1 * 16 + 15 = 31.
        const int digit = u <= u'9' ? u - u'0' : (u | 0x20) - u'a' + 10;
        value = value * base + digit;
    }
    return value;
}

// Values the launcher cannot turn into text: lists, maps and objects.
bool isTextless(const QVariant& value) {
    // String lists are named here because QVariant reports them as convertible to QString.
    switch (value.typeId()) {
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
    case QMetaType::QByteArrayList:
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return true;
    default:
        return (value.metaType().flags() & QMetaType::PointerToQObject) ||
               !value.canConvert<QString>();
    }
}

} // namespace

QString GetSetting(const platform::Services& services, const QString& key,
                   const QString& defaultValue) {
    return services.settings->read(SettingsApplication, SettingsSection, key, defaultValue);
}

bool SaveSetting(const platform::Services& services, const QString& key, const QString& value) {
    return services.settings->write(SettingsApplication, SettingsSection, key, value);
}

bool SaveSettings(const platform::Services& services,
                  const QList<platform::SettingsValue>& values) {
    return services.settings->writeValues(SettingsApplication, SettingsSection, values);
}

bool FileExists(const QString& path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

void DownloadFile(const platform::Services& services, const QString& address, const QString& path,
                  QObject* receiver, std::function<void(bool)> done, int timeoutMs,
                  qint64 maxBytes) {
    // Strict mode makes a malformed address invalid instead of repairing it.
    const QUrl url(address, QUrl::StrictMode);
    // No download is started without the internet service, a web address and a target path; a null
    // goes to whenFinished in its place.
    const bool fetched = services.internet && platform::isWebAddress(url) && !path.isEmpty();
    platform::whenFinished(
        fetched ? services.internet->download(url, path, timeoutMs, maxBytes) : nullptr, {receiver},
        [done = std::move(done)](const platform::HttpResult& result) {
            // Status 200 alone is not enough: an answer that also carries an error text counts as
            // failed.
            done(result.status == 200 && result.error.isEmpty());
        });
}

std::optional<double> ValNumber(const QVariant& value) {
    if (!value.isValid() || isTextless(value))
        return std::nullopt;
    QString text = value.toString();
    // "3,5" becomes 3.5, but "1,234.5" becomes "1.234.5" and reads as 1.234, since the number ends
    // at the second dot.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    return LeadingNumber(text);
}

double LeadingNumber(const QString& text) {
    QString compact;
    compact.reserve(text.size());
    // Blanks, tabs and line feeds go even between digits, so "1 2" reads as 12.
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            compact.append(c);

    if (compact.size() >= 2 && compact[0] == QLatin1Char('&')) {
        const QChar kind = compact[1].toUpper();
        if (kind == QLatin1Char('H'))
            return readPrefixed(QStringView(compact).sliced(2), 16);
        if (kind == QLatin1Char('O'))
            return readPrefixed(QStringView(compact).sliced(2), 8);
        return 0;
    }

    // Copy the part that forms a number into plain C notation, then let strtod read it.
    std::string number;
    qsizetype i = 0;
    const qsizetype size = compact.size();
    // Appends the run of digits starting at from to number and returns its length; i is left for
    // the caller to advance.
    auto digitsFrom = [&](qsizetype from) {
        qsizetype j = from;
        while (j < size && isDigitIn(compact[j], 10))
            number.push_back(static_cast<char>(compact[j++].unicode()));
        return j - from;
    };
    if (i < size && (compact[i] == QLatin1Char('+') || compact[i] == QLatin1Char('-')))
        number.push_back(static_cast<char>(compact[i++].unicode()));
    // from_chars accepts a leading minus but not a plus, so the plus is dropped.
    if (number == "+")
        number.clear();
    qsizetype mantissaDigits = digitsFrom(i);
    i += mantissaDigits;
    if (i < size && compact[i] == QLatin1Char('.')) {
        number.push_back('.');
        const qsizetype fraction = digitsFrom(i + 1);
        i += 1 + fraction;
        mantissaDigits += fraction;
    }
    // Digits on either side of the dot will do, so ".5" and "5." are numbers while "-" and "."
    // give 0.
    if (mantissaDigits == 0)
        return 0;
    // D marks an exponent just as E does; it is written as "e" for from_chars, so "1D3" reads as
    // 1000.
    if (i < size && QStringLiteral("EeDd").contains(compact[i])) {
        const std::size_t mantissaEnd = number.size();
        qsizetype j = i + 1;
        number.push_back('e');
        if (j < size && (compact[j] == QLatin1Char('+') || compact[j] == QLatin1Char('-')))
            number.push_back(static_cast<char>(compact[j++].unicode()));
        // An exponent without digits is cut off again with its sign, so "12e+" reads as 12.
        if (digitsFrom(j) == 0)
            number.resize(mantissaEnd);
    }
    // from_chars reads "." whatever the process locale says; a number beyond the double range
    // reads as 0 rather than as an infinity.
    const char* first = number.data();
    double value = 0;
    const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
    return error == std::errc() ? value : 0;
}

} // namespace ModulePUB
