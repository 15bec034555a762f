#include "platform/TextDecoding.h"

#include "platform/CodePages.h"

#include <QStringDecoder>

namespace platform {

QString decodeText(const QByteArray& bytes, int codePage) {
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    // Only the file's first byte-order mark is dropped; one that begins a later line is text.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    CodePageDecoder codePageDecoder(codePage);
    QString text;
    text.reserve(rest.size());
    // CR and LF are the same single bytes in UTF-8 and in every Windows code page, never part of
    // a longer sequence, so the text between any two of them is decided apart; an empty piece
    // inside CR LF adds nothing.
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
            text += utf8.hasError() ? codePageDecoder.decode(line) : decoded;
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
