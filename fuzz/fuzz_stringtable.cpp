// A language file of any content: the table is read, indexed and every id found again.
#include "localisation/StringTableFile.h"
#include "localisation/TextIndex.h"

#include <QByteArray>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const int textField : {1, 3}) {
        const Module_Language::ParsedStringTable table =
            Module_Language::ParseStringTable(bytes, textField);
        Module_Language::TextIndex index;
        index.build(table.entries);
        for (const Module_Language::StringEntry& entry : table.entries)
            if (entry.TextId > 0 && !index.find(entry.TextId))
                std::abort(); // an id of the table that its index lost
    }
    return 0;
}
