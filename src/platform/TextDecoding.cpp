#include "platform/TextDecoding.h"

#include <QStringDecoder>

namespace platform {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80-0x9F; the five unassigned bytes keep their
// Latin-1 control characters.
constexpr char16_t Cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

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

QString decodeText(const QByteArray& bytes) {
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    // Only the file's first byte-order mark is dropped; one that begins a later line is text.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text;
    text.reserve(rest.size());
    // CR and LF are the same single bytes in both encodings and never part of a UTF-8 sequence,
    // so the text between any two of them is decided apart; an empty piece inside CR LF adds
    // nothing.
    while (true) {
        qsizetype end = 0;
        bool ascii = true;
        for (; end < rest.size() && rest[end] != '\r' && rest[end] != '\n'; ++end)
            ascii = ascii && static_cast<unsigned char>(rest[end]) < 0x80;
        const QByteArrayView line = rest.first(end);
        if (ascii) {
            text += QLatin1StringView(line.data(), line.size());
        } else {
            utf8.resetState();
            const QString decoded = utf8.decode(line);
            text += utf8.hasError() ? decodeWindows1252(line) : decoded;
        }
        if (end == rest.size())
            break;
        text += QLatin1Char(rest[end]);
        rest = rest.sliced(end + 1);
    }
    return text;
}

std::vector<QStringView> splitLines(QStringView text) {
    std::vector<QStringView> lines;
    const qsizetype size = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.push_back(text.sliced(start, i - start));
        if (c == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.push_back(text.sliced(start));
    return lines;
}

} // namespace platform
