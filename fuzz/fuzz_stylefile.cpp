// A Style.txt of any content: the style id is read and its row chosen.
#include "mainwindow/VisualStyleTable.h"

#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QString> id = VisualStyleTable::ReadStyleId(bytes);
    if (id.has_value() == bytes.isEmpty())
        std::abort(); // only an empty file names no style
    const VisualStyleTable::Row& row = VisualStyleTable::FindRow(id.value_or(QString()));
    if (row.library == nullptr || row.ini == nullptr)
        std::abort();
    return 0;
}
