#include "platform/CodePages.h"

#include <QStringDecoder>
#include <array>

namespace platform {

namespace {

// A language: the codes the launcher may name it by (its ISO 639-1 code first, then country-style
// spellings that collections use), its primary Windows language id and its ANSI code page.
struct Language {
    std::array<const char*, 2> codes;
    quint16 primaryId;
    int codePage;
};

constexpr Language Languages[] = {
    // Central European
    {{"CS", "CZ"}, 0x05, 1250},
    {{"HU", nullptr}, 0x0E, 1250},
    {{"PL", nullptr}, 0x15, 1250},
    {{"RO", nullptr}, 0x18, 1250},
    {{"SK", nullptr}, 0x1B, 1250},
    {{"SL", nullptr}, 0x24, 1250},
    {{"SQ", nullptr}, 0x1C, 1250},
    {{"HR", nullptr}, 0x1A, 1250},
    {{"BS", nullptr}, 0x1A, 1250},
    {{"TK", nullptr}, 0x42, 1250},
    // Cyrillic
    {{"RU", nullptr}, 0x19, 1251},
    {{"UK", "UA"}, 0x22, 1251},
    {{"BE", nullptr}, 0x23, 1251},
    {{"BG", nullptr}, 0x02, 1251},
    {{"MK", nullptr}, 0x2F, 1251},
    {{"SR", nullptr}, 0x1A, 1251},
    {{"KK", nullptr}, 0x3F, 1251},
    {{"KY", nullptr}, 0x40, 1251},
    {{"MN", nullptr}, 0x50, 1251},
    {{"TT", nullptr}, 0x44, 1251},
    {{"TG", nullptr}, 0x28, 1251},
    // Greek, Turkish, Hebrew, Arabic, Baltic, Vietnamese
    {{"EL", "GR"}, 0x08, 1253},
    {{"TR", nullptr}, 0x1F, 1254},
    {{"AZ", nullptr}, 0x2C, 1254},
    {{"UZ", nullptr}, 0x43, 1254},
    {{"HE", "IW"}, 0x0D, 1255},
    {{"AR", nullptr}, 0x01, 1256},
    {{"FA", nullptr}, 0x29, 1256},
    {{"UR", nullptr}, 0x20, 1256},
    {{"ET", nullptr}, 0x25, 1257},
    {{"LV", nullptr}, 0x26, 1257},
    {{"LT", nullptr}, 0x27, 1257},
    {{"VI", nullptr}, 0x2A, 1258},
    // East Asian and Thai
    {{"TH", nullptr}, 0x1E, 874},
    {{"JA", "JP"}, 0x11, 932},
    {{"ZH", "CN"}, 0x04, 936},
    {{"KO", nullptr}, 0x12, 949},
};

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; the five unassigned bytes keep their
// Latin-1 control characters.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The western code page is read by hand: it is the common case of a line that is not UTF-8 and
// needs no decoder to be set up.
QString decodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = (b >= 0x80 && b < 0xA0) ? QChar(Cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

} // namespace

bool isKnownCodePage(int codePage) {
    return codePage == 874 || codePage == 932 || codePage == 936 || codePage == 949 ||
           codePage == 950 || (codePage >= 1250 && codePage <= 1258);
}

int codePageOfLanguageCode(QStringView code) {
    const QStringView trimmed = code.trimmed();
    for (const Language& language : Languages) {
        for (const char* name : language.codes) {
            if (name && trimmed.compare(QLatin1StringView(name), Qt::CaseInsensitive) == 0)
                return language.codePage;
        }
    }
    return WesternCodePage;
}

int codePageOfLcid(quint32 lcid) {
    const quint16 primary = lcid & 0x3FF;
    const quint16 sub = (lcid >> 10) & 0x3F;
    if (primary == 0x04) // Chinese: Taiwan, Hong Kong and Macao write Traditional
        return (sub == 0x01 || sub == 0x03 || sub == 0x05) ? 950 : 936;
    if (primary == 0x1A) // Croatian and Serbian, Bosnian: Latin or Cyrillic by sub-language
        return (sub == 0x03 || sub == 0x07 || sub == 0x08 || sub == 0x0A || sub == 0x0C) ? 1251
                                                                                         : 1250;
    for (const Language& language : Languages) {
        if (language.primaryId == primary)
            return language.codePage;
    }
    return WesternCodePage;
}

QString decodeCodePage(QByteArrayView bytes, int codePage) {
    return CodePageDecoder(codePage).decode(bytes);
}

QString CodePageDecoder::decode(QByteArrayView bytes) {
    if (!isKnownCodePage(m_codePage) || m_codePage == WesternCodePage)
        return decodeWindows1252(bytes);
    if (!m_decoder) {
        const QByteArray name = "windows-" + QByteArray::number(m_codePage);
        m_decoder.emplace(name.constData(), QStringDecoder::Flag::Stateless);
    }
    if (!m_decoder->isValid())
        return decodeWindows1252(bytes);
    m_decoder->resetState();
    return m_decoder->decode(bytes);
}

} // namespace platform
