#include "HelpText.h"

#include "HelpPage.h"
#include "platform/CodePages.h"

#include <QStringDecoder>

namespace platform {

namespace {

// Browsers read a page labelled Latin-1 or ASCII as Windows-1252, which is what Windows wrote.
bool isWesternLabel(const QByteArray& charset) {
    static const QByteArray labels[] = {"iso-8859-1", "iso8859-1", "latin1",   "l1",
                                        "us-ascii",   "ascii",     "cp819",    "ibm819",
                                        "iso_8859-1", "cp1252",    "x-cp1252", "windows-1252"};
    for (const QByteArray& label : labels) {
        if (charset == label)
            return true;
    }
    return false;
}

} // namespace

QString decodeHelpText(const QByteArray& bytes, int codePage) {
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked);
        return decoder.decode(bytes);
    }
    const QByteArray charset = declaredCharset(bytes);
    if (isWesternLabel(charset))
        return decodeCodePage(bytes, WesternCodePage);
    if (!charset.isEmpty()) {
        QStringDecoder declared(charset.constData());
        if (declared.isValid())
            return declared.decode(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return decodeCodePage(bytes, codePage);
}

} // namespace platform
