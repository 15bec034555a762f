#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringView>
#include <optional>

namespace platform {

// The Windows code page a file of the collection's programs was written in, when it is not
// UTF-8: a text file of a language (string table, news) and a compiled help file alike hold
// their 8-bit texts in the ANSI code page that Windows gives that language.
constexpr int WesternCodePage = 1252;

// The code page of a language code as the launcher names its languages ("RO", "ru", " EL ").
// Western languages and codes the table does not know give 1252.
int codePageOfLanguageCode(QStringView code);

// The code page of a Windows language id (LCID) as a help file records it; the language's
// primary id decides, and for Chinese and Serbo-Croatian its sub-language too. An unknown
// language gives 1252.
int codePageOfLcid(quint32 lcid);

// Whether decodeCodePage reads the code page as itself: 874, 932, 936, 949, 950 and 1250 to
// 1258 (any other is read as 1252).
bool isKnownCodePage(int codePage);

// Bytes written in a Windows code page (874, 932, 936, 949, 950, 1250 to 1258). A code page
// without a decoder here is read as 1252.
QString decodeCodePage(QByteArrayView bytes, int codePage);

// The same for many pieces of one file: the system's decoder is set up once, on the first piece,
// and never for the western code page, which is read by hand.
class CodePageDecoder {
public:
    explicit CodePageDecoder(int codePage) : m_codePage(codePage) {}
    // Each piece is decoded on its own: it must not end inside a character.
    QString decode(QByteArrayView bytes);

private:
    int m_codePage;
    std::optional<QStringDecoder> m_decoder;
};

} // namespace platform
