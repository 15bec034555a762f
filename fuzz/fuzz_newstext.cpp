// A downloaded news.txt of any content: decoded and joined into the box's lines; its first line
// also serves as the address base and its second as the language code.
#include "mainwindow/NewsText.h"
#include "platform/TextDecoding.h"
#include "platform/WebAddress.h"

#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = platform::decodeText(bytes);
    const QString joined = NewsText::JoinLines(text);
    // Every line ends in CR LF and no other line break is left.
    QString rest = joined;
    rest.remove(QStringLiteral("\r\n"));
    if (rest.contains(QLatin1Char('\r')) || rest.contains(QLatin1Char('\n')) ||
        (!text.isEmpty() && !joined.endsWith(QStringLiteral("\r\n"))))
        std::abort();

    const std::vector<QStringView> lines = platform::splitLines(text);
    if (lines.size() >= 2) {
        const QString address = NewsText::NewsAddress(lines[0].toString(), lines[1].toString());
        if (!address.isEmpty() && !platform::isWebAddress(address))
            std::abort(); // only a web address ever leaves the news rules
    }
    return 0;
}
