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

// The Windows code page a charset label names, or 0: the numbered labels ("windows-1251",
// "cp1250", "x-cp1253") of the code pages the help files are written in, and the other labels
// browsers read as one of them (Shift_JIS for 932, GB2312 for 936, ...).
int windowsCodePageOfLabel(const QByteArray& charset) {
    struct Label {
        const char* name;
        int codePage;
    };
    static constexpr Label Labels[] = {
        {"dos-874", 874},        {"iso-8859-11", 874},    {"tis-620", 874},    {"csshiftjis", 932},
        {"ms_kanji", 932},       {"shift-jis", 932},      {"shift_jis", 932},  {"sjis", 932},
        {"windows-31j", 932},    {"x-sjis", 932},         {"chinese", 936},    {"csgb2312", 936},
        {"gb2312", 936},         {"gb_2312", 936},        {"gb_2312-80", 936}, {"gbk", 936},
        {"x-gbk", 936},          {"csksc56011987", 949},  {"euc-kr", 949},     {"korean", 949},
        {"ks_c_5601-1987", 949}, {"ks_c_5601-1989", 949}, {"ksc5601", 949},    {"ksc_5601", 949},
        {"big5", 950},           {"big5-hkscs", 950},     {"cn-big5", 950},    {"csbig5", 950},
        {"x-x-big5", 950},
    };
    for (const Label& label : Labels) {
        if (charset == label.name)
            return label.codePage;
    }
    for (const char* prefix : {"windows-", "x-cp", "cp"}) {
        if (charset.startsWith(prefix)) {
            bool ok = false;
            const int number = charset.mid(qsizetype(qstrlen(prefix))).toInt(&ok);
            return ok && isKnownCodePage(number) ? number : 0;
        }
    }
    return 0;
}

bool isAscii(const QByteArray& bytes) {
    for (const char c : bytes) {
        if (uchar(c) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

QString zeroTerminatedText(QByteArrayView bytes, qsizetype from, int codePage) {
    if (from < 0 || from >= bytes.size())
        return QString();
    QByteArrayView text = bytes.sliced(from);
    const qsizetype end = text.indexOf('\0');
    if (end >= 0)
        text.truncate(end);
    return decodeHelpText(text.toByteArray(), codePage);
}

QString decodeHelpText(const QByteArray& bytes, int codePage, int* usedCodePage) {
    const auto reading = [usedCodePage](int readIn, QString text) {
        if (usedCodePage)
            *usedCodePage = readIn;
        return text;
    };
    if (const auto marked = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*marked);
        return reading(0, decoder.decode(bytes));
    }
    const QByteArray charset = declaredCharset(bytes);
    if (isWesternLabel(charset))
        return reading(WesternCodePage, decodeCodePage(bytes, WesternCodePage));
    if (!charset.isEmpty() && !isSixteenBitLabel(charset)) {
        QStringDecoder declared(charset.constData());
        if (declared.isValid())
            return reading(windowsCodePageOfLabel(charset), declared.decode(bytes));
    }
    // Plain ASCII reads the same either way; it counts as text of the file's code page.
    if (isAscii(bytes))
        return reading(codePage, QString::fromLatin1(bytes));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return reading(0, text);
    return reading(codePage, decodeCodePage(bytes, codePage));
}

} // namespace platform
