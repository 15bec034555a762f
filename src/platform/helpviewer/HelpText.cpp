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

// A page without a byte-order mark that calls itself UTF-16 (some editors write "unicode") is
// 8-bit text whatever it says, so the label counts as none: valid UTF-8 is still UTF-8, anything
// else is in the file's code page.
bool isSixteenBitLabel(const QByteArray& charset) {
    return charset == "utf-16" || charset == "utf-16le" || charset == "utf-16be" ||
           charset == "unicode";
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
    if (!charset.isEmpty() && !isSixteenBitLabel(charset)) {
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
