#pragma once

#include <QByteArray>

namespace platform {

// A help page's bytes made ready for Qt's HTML importer, which applies a linked style sheet only
// when the link says type="text/css": every link that a browser applies as a style sheet (rel
// "stylesheet", not an alternate one, with no type, an empty one or text/css) is given that type.
// Everything else stays byte for byte as it was.
QByteArray withTypedStyleSheetLinks(const QByteArray& html);

// The character set a page names for itself before its body, in a meta tag's charset or in the
// charset of a Content-Type meta tag's content, in lower case; empty when it names none.
QByteArray declaredCharset(const QByteArray& html);

} // namespace platform
