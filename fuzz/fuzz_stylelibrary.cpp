// A style library of any content, read as the visual style reads it: a style sheet Qt takes, or
// no library at all.
#include "kit/StyleLibrary.h"
#include "kit/StyleSheetCheck.h"
#include "kit/Theme.h"

#include <QApplication>
#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The sheet is tried on a widget; the application lives as long as the process.
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QString> sheet = kit::ReadStyleSheet(bytes);
    if (!sheet)
        return 0;
    if (!kit::IsStyleSheetText(bytes))
        std::abort(); // a binary file is never a style library
    // Qt takes the sheet in whatever colours it is shown.
    if (!kit::QtParsesStyleSheet(kit::ExpandColourNames(*sheet, kit::ColoursForTheme(16))))
        std::abort();
    return 0;
}
