// A binary index (/$WWKeywordLinks/BTree) of any content, read against a topic table. The input
// is the BTree object; where it holds the marker "#TBL", the pieces after the first marker are
// the objects #TOPICS, #URLTBL, #URLSTR and #STRINGS in turn, so that the tables are fuzzed too.
// Without the marker a small fixed table of three topics stands in for them.
#include "platform/helpviewer/BinaryIndex.h"

#include "../tests/support/BinaryIndexWriter.h"

#include <QByteArray>
#include <QList>
#include <cstdlib>

namespace {

const QByteArrayView Marker("#TBL");

const platform::TopicTable& fixedTable() {
    static const BinaryIndexWriter::Tables tables = BinaryIndexWriter::TopicTables(
        {{"a.html", "A"}, {"b/c.htm", std::nullopt}, {"\xE9.html", "\xE9"}});
    static const platform::TopicTable table(tables.topics, tables.urlTable, tables.urlStrings,
                                            tables.strings, 1252);
    return table;
}

QList<QByteArrayView> split(QByteArrayView bytes) {
    QList<QByteArrayView> pieces;
    qsizetype from = 0;
    for (qsizetype at = bytes.indexOf(Marker); at >= 0; at = bytes.indexOf(Marker, from)) {
        pieces.append(bytes.sliced(from, at - from));
        from = at + Marker.size();
    }
    pieces.append(bytes.sliced(from));
    return pieces;
}

// What every index read must keep to, whatever its input.
void check(const QList<platform::SitemapEntry>& entries, int level) {
    if (level > 32)
        std::abort();
    for (const platform::SitemapEntry& e : entries) {
        if (e.name.isEmpty() || e.locals.size() != e.titles.size() ||
            (!e.seeAlso.isEmpty() && !e.locals.isEmpty()))
            std::abort();
        check(e.children, level + 1);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArrayView> pieces = split(bytes);
    if (pieces.size() == 1) {
        check(platform::readBinaryIndex(bytes, fixedTable()), 1);
        return 0;
    }
    const platform::TopicTable table(pieces.value(1), pieces.value(2), pieces.value(3),
                                     pieces.value(4), 1251);
    check(platform::readBinaryIndex(pieces.first(), table), 1);
    return 0;
}
