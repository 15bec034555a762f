// A settings file of any content: whatever parses must write back to a file that parses to the
// same values, and any text stored must read back unchanged.
#include "platform/IniDocument.h"

#include <QByteArray>
#include <QList>
#include <cstdlib>

namespace {

void checkRoundTrip(const platform::IniDocument& document) {
    const QByteArray written = document.serialize();
    const std::optional<platform::IniDocument> again = platform::IniDocument::parse(written);
    if (!again || again->serialize() != written)
        std::abort(); // the store could not read back what it wrote
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    if (const std::optional<platform::IniDocument> parsed = platform::IniDocument::parse(bytes))
        checkRoundTrip(*parsed);

    // The same bytes as section, key and value (split at the first two NULs).
    const QList<QByteArray> parts = bytes.split('\0');
    const QString section = QString::fromUtf8(parts.value(0));
    const QString key = QString::fromUtf8(parts.value(1));
    const QString value = QString::fromUtf8(parts.value(2));
    platform::IniDocument document;
    document.setValue(section, key, value);
    checkRoundTrip(document);
    const std::optional<platform::IniDocument> read =
        platform::IniDocument::parse(document.serialize());
    if (!read || read->value(section, key) != value)
        std::abort(); // a stored value came back changed
    return 0;
}
