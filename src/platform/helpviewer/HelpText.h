#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The text of a help file's page, contents, index, pop-up text or header string. A byte-order
// mark or the page's own charset decides; otherwise bytes that are valid UTF-8 are UTF-8 (files
// compiled from UTF-8 sources); otherwise they are in codePage, the Windows code page of the help
// file's language. usedCodePage, when given, is set to the Windows code page the text was read in,
// or to 0 when it was read as Unicode.
QString decodeHelpText(const QByteArray& bytes, int codePage, int* usedCodePage = nullptr);

// The same for the text that starts at from in an object of header strings (#STRINGS, #SYSTEM
// records) and ends at a zero byte, or at the object's end; empty when from lies outside.
QString zeroTerminatedText(QByteArrayView bytes, qsizetype from, int codePage);

} // namespace platform
