/*
 * Writes keyword indexes in memory with BinaryIndexWriter, reads them back with readBinaryIndex
 * and compares the result as text. SitemapOutline shows the shape of the tree, while described()
 * shows the topics and See Also targets of the entries. Keywords refer to topics by number, and a
 * TopicTable built from four further tables turns those numbers into paths and titles. Most tests
 * share the one table from topicTable(); those about code pages or damaged tables build their own
 * through tableOf(). The damage tests start from well-formed bytes and change one thing, so each
 * expected result can be put down to that change.
 */
#include "platform/helpviewer/BinaryIndex.h"

#include "BinaryIndexWriter.h"
#include "SitemapOutline.h"

#include <QTest>
#include <functional>

using namespace platform;
using BinaryIndexWriter::Put16;
using BinaryIndexWriter::Put32;
using Keywords = QList<BinaryIndexWriter::Keyword>;

namespace {

// Keywords name these by position, 0 to 4, so reordering them changes the expected texts. Topics 2
// and 3 share a path, but only 3 has a title, which shows whose title is kept. Topic 4 holds
// single bytes in Windows-1252, the default code page of tableOf().
const QList<BinaryIndexWriter::Topic> Topics{
    {"settings.html", "Settings"},   {"files.html", "Files"},     {"backup.html", std::nullopt},
    {"backup.html", "Backup again"}, {"caf\xE9.html", "Caf\xE9"},
};

TopicTable tableOf(const BinaryIndexWriter::Tables& tables, int codePage = 1252) {
    return TopicTable(tables.topics, tables.urlTable, tables.urlStrings, tables.strings, codePage);
}

// Built on the first call and then shared. It is const, so one test cannot change what the next
// one sees.
const TopicTable& topicTable() {
    static const TopicTable table = tableOf(BinaryIndexWriter::TopicTables(Topics));
    return table;
}

// "name=path[title];path[]", with "->target" for a See Also entry; nested entries follow their
// parent, separated by " | ".
QString described(const QList<SitemapEntry>& entries) {
    // Children are joined with the same separator as siblings, so this text does not show nesting.
    // Use SitemapOutline where the shape of the tree matters.
    QStringList lines;
    for (const SitemapEntry& e : entries) {
        QStringList topics;
        // The loop runs over the paths, and value(i) gives an empty string where there is no title
        // at that index, so a missing title shows as "[]" and does not stop the test.
        for (qsizetype i = 0; i < e.locals.size(); ++i)
            topics.append(e.locals[i] + QLatin1Char('[') + e.titles.value(i) + QLatin1Char(']'));
        QString line = e.name + QLatin1Char('=') + topics.join(QLatin1Char(';'));
        if (!e.seeAlso.isEmpty())
            line += QStringLiteral("->") + e.seeAlso;
        lines.append(line);
        if (!e.children.isEmpty())
            lines.append(described(e.children));
    }
    return lines.join(QStringLiteral(" | "));
}

// An empty list has depth 0, so an entry without children counts as 1.
int deepest(const QList<SitemapEntry>& entries) {
    int depth = 0;
    for (const SitemapEntry& e : entries)
        depth = qMax(depth, 1 + deepest(e.children));
    return depth;
}

// Counts entries at every level, so that a keyword lost from anywhere in the tree is noticed.
int counted(const QList<SitemapEntry>& entries) {
    int count = 0;
    for (const SitemapEntry& e : entries)
        count += 1 + counted(e.children);
    return count;
}

// The fields are the full path, the level, the position in the path where the shown name starts,
// the topic numbers and the See Also target. In "settings, files, backup" the name starts at 17: 8
// letters and 2 for the comma and blank make 10, then 5 and 2 more.
const Keywords ThreeLevels{
    {"settings", 0, 0, {0}, {}},
    {"settings, files", 1, 10, {1}, {}},
    {"settings, files, backup", 2, 17, {2}, {}},
    {"tools", 0, 0, {0}, {}},
    {"tools, ribbon", 1, 7, {1}, {}},
};

// Offsets in the objects the writer makes: the first entry of block 0, the topic count of that
// entry for a keyword path of the given length (the path, its zero, then 12 bytes of fields), and
// where a stored block starts.
constexpr qsizetype firstEntry = BinaryIndexWriter::HeaderSize + BinaryIndexWriter::FirstEntryAt;
// Characters take two bytes each. For "settings", 8 characters long, the path and its zero take 18
// bytes, so the count lies 30 bytes after the start of the entry.
constexpr qsizetype countField(qsizetype pathLength) {
    return firstEntry + 2 * (pathLength + 1) + 12;
}
// Counts blocks by where they are stored, which need not be their order in the chain.
constexpr qsizetype blockAt(qsizetype stored) {
    return BinaryIndexWriter::HeaderSize + stored * BinaryIndexWriter::BlockSize;
}

// The bytes from one offset to another made 'A', which no zero character ends.
QByteArray filled(QByteArray bytes, qsizetype from, qsizetype to) {
    // As many bytes go in as come out, so the size of the object and all later offsets stay the
    // same.
    bytes.replace(from, to - from, QByteArray(to - from, 'A'));
    return bytes;
}

} // namespace

// The binary index (/$WWKeywordLinks/BTree) gives the same tree of keywords as a sitemap index,
// and any damage to the object makes it count as no index at all.
class TestBinaryIndex : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tree_data() {
        QTest::addColumn<Keywords>("keywords");
        QTest::addColumn<qsizetype>("perBlock");
        QTest::addColumn<QString>("outline");

        QTest::newRow("no keywords") << Keywords{} << qsizetype(64) << "";
        QTest::newRow("one keyword")
            << Keywords{{"settings", 0, 0, {0}, {}}} << qsizetype(64) << "settings";
        QTest::newRow("three levels, shown from their position")
            << ThreeLevels << qsizetype(64) << "settings(files(backup)) tools(ribbon)";
        QTest::newRow("two blocks chained")
            << ThreeLevels.mid(0, 4) << qsizetype(2) << "settings(files(backup)) tools";
        // Five keywords at two a block need three blocks. The outline comes out right only if the
        // reader follows the chain instead of the stored order, and keeps the open parents from
        // one block to the next.
        QTest::newRow("three blocks, stored out of chain order")
            << ThreeLevels << qsizetype(2) << "settings(files(backup)) tools(ribbon)";
        QTest::newRow("one keyword a block")
            << ThreeLevels << qsizetype(1) << "settings(files(backup)) tools(ribbon)";
        QTest::newRow("siblings, then back to the top") << Keywords{{"a", 0, 0, {}, {}},
                                                                    {"a, b", 1, 3, {}, {}},
                                                                    {"a, c", 1, 3, {}, {}},
                                                                    {"d", 0, 0, {}, {}},
                                                                    {"d, e", 1, 3, {}, {}}}
                                                        << qsizetype(64) << "a(b,c) d(e)";
        // "x" claims level 2 with no level 1 before it, so it goes under "a". "b" at level 1 then
        // also belongs to "a", beside "x" and not above it.
        QTest::newRow("a level skipped goes under the nearest shallower")
            << Keywords{{"a", 0, 0, {}, {}}, {"x", 2, 0, {}, {}}, {"b", 1, 0, {}, {}}}
            << qsizetype(64) << "a(x,b)";
        // With nothing before it, "x" at level 1 becomes a top entry. It can still be a parent, so
        // "y" at level 2 goes under it.
        QTest::newRow("no parent before stands at the top")
            << Keywords{{"x", 1, 0, {}, {}}, {"y", 2, 0, {}, {}}, {"a", 0, 0, {}, {}}}
            << qsizetype(64) << "x(y) a";
        QTest::newRow("position 0 gives the whole path")
            << Keywords{{"settings, files", 1, 0, {}, {}}} << qsizetype(64) << "settings, files";
        // The path has 15 characters (8 + 2 + 5), so position 15 would leave an empty name. The
        // whole path is used instead.
        QTest::newRow("position at the end gives the whole path")
            << Keywords{{"settings, files", 1, 15, {}, {}}} << qsizetype(64) << "settings, files";
        QTest::newRow("position past the end gives the whole path")
            << Keywords{{"settings, files", 1, 0xFFFFFFFF, {}, {}}} << qsizetype(64)
            << "settings, files";
        // The last character lies beyond 16 bits and takes two units in the path, which must come
        // back as one character.
        QTest::newRow("characters outside Latin-1")
            << Keywords{{"Caf\u00E9 \u03A9 \U0001D11E", 0, 0, {}, {}}} << qsizetype(64)
            << "Caf\u00E9 \u03A9 \U0001D11E";
        // The nameless keyword goes together with its topic, and it does not break the nesting:
        // "b" still finds "a" as its parent.
        QTest::newRow("a keyword without a name is left out")
            << Keywords{{"a", 0, 0, {}, {}}, {"", 0, 0, {0}, {}}, {"b", 1, 0, {}, {}}}
            << qsizetype(64) << "a(b)";
    }
    void tree() {
        QFETCH(Keywords, keywords);
        QFETCH(qsizetype, perBlock);
        QFETCH(QString, outline);
        const QByteArray btree = BinaryIndexWriter::BTree(keywords, perBlock);
        QCOMPARE(SitemapOutline(readBinaryIndex(btree, topicTable()), " "), outline);
    }

    void topics_data() {
        QTest::addColumn<Keywords>("keywords");
        QTest::addColumn<QString>("description");

        QTest::newRow("titles, and one without")
            << Keywords{{"settings", 0, 0, {0, 1, 2}, {}}}
            << "settings=settings.html[Settings];files.html[Files];backup.html[]";
        QTest::newRow("no topics") << Keywords{{"settings", 0, 0, {}, {}}} << "settings=";
        // Topics 2 and 3 have the same path, and the order decides the title. {2, 3, 2} keeps the
        // empty title of 2, while {3, 2} keeps "Backup again".
        QTest::newRow("the same path twice counts once, with its first title")
            << Keywords{{"backup", 0, 0, {2, 3, 2}, {}}, {"again", 0, 0, {3, 2}, {}}}
            << "backup=backup.html[] | again=backup.html[Backup again]";
        QTest::newRow("the same number twice")
            << Keywords{{"settings", 0, 0, {0, 0}, {}}} << "settings=settings.html[Settings]";
        // Valid numbers end at 4, so 5 is the first one outside. The 1 after the bad numbers is
        // still read, and "files" stays in the index with no topics.
        QTest::newRow("number outside #TOPICS skipped, entry kept")
            << Keywords{{"settings", 0, 0, {0, 5, 0xFFFFFFFF, 1}, {}}, {"files", 0, 0, {7}, {}}}
            << "settings=settings.html[Settings];files.html[Files] | files=";
        QTest::newRow("path and title in the code page")
            << Keywords{{"caf\u00E9", 0, 0, {4}, {}}} << "caf\u00E9=caf\u00E9.html[Caf\u00E9]";
        // An entry with a See Also target is expected without topics, even "saving", whose keyword
        // lists topic 0. The keyword in the middle shows that reading picks up at the right byte
        // after a See Also entry.
        QTest::newRow("See Also, then a keyword with topics")
            << Keywords{{"backup", 0, 0, {}, "settings, files, backup"},
                        {"files", 0, 0, {1}, {}},
                        {"saving", 0, 0, {0}, "backup"}}
            << "backup=->settings, files, backup | files=files.html[Files] | saving=->backup";
        QTest::newRow("nested entries keep their topics")
            << ThreeLevels.mid(0, 3)
            << "settings=settings.html[Settings] | files=files.html[Files] | backup=backup.html[]";
    }
    void topics() {
        QFETCH(Keywords, keywords);
        QFETCH(QString, description);
        const QByteArray btree = BinaryIndexWriter::BTree(keywords);
        QCOMPARE(described(readBinaryIndex(btree, topicTable())), description);
    }

    // The same byte, E8, is a different letter in each of these code pages, so a table that
    // ignored its code page would fail at least two rows.
    void topicTableCodePages_data() {
        QTest::addColumn<int>("codePage");
        QTest::addColumn<QString>("text");

        QTest::newRow("Western") << 1252 << "\u00E8";
        QTest::newRow("Central European") << 1250 << "\u010D";
        QTest::newRow("Cyrillic") << 1251 << "\u0438";
    }
    void topicTableCodePages() {
        QFETCH(int, codePage);
        QFETCH(QString, text);
        const TopicTable table =
            tableOf(BinaryIndexWriter::TopicTables({{"\xE8.html", "\xE8"}}), codePage);
        const std::optional<TopicTable::Topic> topic = table.topic(0);
        // Stops the test before the optional is dereferenced. The check at the end asks for number
        // 1, the first one past a table with a single topic.
        QVERIFY(topic);
        QCOMPARE(topic->path, text + ".html");
        QCOMPARE(topic->title, text);
        QVERIFY(!table.topic(1));
    }

    void damagedObject_data() {
        QTest::addColumn<QByteArray>("btree");
        QTest::addColumn<QString>("outline");

        const QByteArray one = BinaryIndexWriter::BTree({{"settings", 0, 0, {0}, {}}});
        // Stored blocks 0, 2, 1 in chain order.
        const QByteArray three = BinaryIndexWriter::BTree(ThreeLevels, 2);
        // An entry with a target instead of topics, for the two rows that damage the target text.
        const QByteArray seeAlso = BinaryIndexWriter::BTree({{"settings", 0, 0, {}, "tools"}});
        const qsizetype next = blockAt(0) + BinaryIndexWriter::NextBlockAt;
        const qsizetype entries = blockAt(0) + BinaryIndexWriter::EntryCountAt;
        // The bytes are taken by value, so each row damages its own copy and the shared objects
        // stay whole.
        auto patched16 = [](QByteArray bytes, qsizetype at, quint16 value) {
            Put16(bytes, at, value);
            return bytes;
        };
        auto patched32 = [](QByteArray bytes, qsizetype at, quint32 value) {
            Put32(bytes, at, value);
            return bytes;
        };

        // The objects undamaged, so that the damage alone empties the index below.
        QTest::newRow("undamaged, one block") << one << "settings";
        QTest::newRow("undamaged, three blocks")
            << three << "settings(files(backup)) tools(ribbon)";
        QTest::newRow("undamaged, See Also") << seeAlso << "settings";

        QTest::newRow("empty object") << QByteArray() << "";
        QTest::newRow("truncated header") << one.first(BinaryIndexWriter::HeaderSize - 1) << "";
        QTest::newRow("header without blocks") << one.first(BinaryIndexWriter::HeaderSize) << "";
        QTest::newRow("first block cut short") << one.chopped(1) << "";
        // The byte is missing from stored block 2, the second in the chain. Block 0 is whole and
        // comes first, yet its keywords must be dropped too.
        QTest::newRow("chained block cut short") << three.chopped(1) << "";
        // Three blocks are numbered 0 to 2, so 3 is the first number outside.
        QTest::newRow("chain points past the blocks") << patched32(three, next, 3) << "";
        QTest::newRow("chain points far outside") << patched32(three, next, 0x7FFFFFFF) << "";
        // Stored as 0xFFFFFFFE. It must be treated as damage, not as another way to end the chain.
        QTest::newRow("chain points below -1") << patched32(three, next, quint32(-2)) << "";
        QTest::newRow("chain loops on its first block") << patched32(three, next, 0) << "";
        // The chain runs 0, 2, 1, so stored block 1 is its last. Pointing it at 2 makes a loop
        // that does not pass through the first block, so comparing with block 0 alone would not
        // find it.
        QTest::newRow("chain loops back from its last block")
            << patched32(three, blockAt(1) + BinaryIndexWriter::NextBlockAt, 2) << "";
        QTest::newRow("entry count larger than a block holds") << patched16(one, entries, 79) << "";
        QTest::newRow("entry count 65535") << patched16(one, entries, 0xFFFF) << "";
        // Uses the object with three blocks so that more bytes follow the filled one. The search
        // for the closing zero has to stop at the end of the block, not at the end of the object.
        QTest::newRow("unterminated keyword") << filled(three, firstEntry, blockAt(1)) << "";
        // At 4 bytes a topic number, 0x40000000 numbers take 2^32 bytes. That size becomes 0 in
        // 32-bit arithmetic and would then seem to fit.
        QTest::newRow("topic count past the block")
            << patched32(one, countField(8), 0x40000000) << "";
        // The count takes 4 bytes and the rest of the block is divided by 4 bytes a number. The
        // numbers alone therefore fit, and only the check on the fields after them can reject the
        // entry.
        QTest::newRow("topics fill the block, no room for the rest")
            << patched32(one, countField(8), (blockAt(1) - countField(8) - 4) / 4) << "";
        // The target text starts right after the 4 bytes at the count field, and filling up to the
        // next block leaves it no closing zero.
        QTest::newRow("unterminated See Also target")
            << filled(seeAlso, countField(8) + 4, blockAt(1)) << "";
        // The last two bytes are left as written, room for one closing character. The text can end
        // inside the block, but nothing can follow it.
        QTest::newRow("See Also target ends the block, no room for the rest")
            << filled(seeAlso, countField(8) + 4, blockAt(1) - 2) << "";
    }
    void damagedObject() {
        QFETCH(QByteArray, btree);
        QFETCH(QString, outline);
        QCOMPARE(SitemapOutline(readBinaryIndex(btree, topicTable()), " "), outline);
    }

    // Damage here costs less than damage to the keyword object. A topic whose path cannot be read
    // is left out, a title that cannot be read leaves the topic with an empty title, and the other
    // topics and the keyword stay.
    void damagedTables_data() {
        QTest::addColumn<BinaryIndexWriter::Tables>("tables");
        QTest::addColumn<QString>("description");

        const BinaryIndexWriter::Tables good =
            BinaryIndexWriter::TopicTables({{"a.html", "A"}, {"b.html", "B"}, {"c.html", "C"}});
        // Each call changes a fresh copy of the good tables, so the rows do not affect one
        // another.
        auto damaged = [&good](const std::function<void(BinaryIndexWriter::Tables&)>& damage) {
            BinaryIndexWriter::Tables tables = good;
            damage(tables);
            return tables;
        };
        // Fields of the records of topic 1.
        constexpr qsizetype titleOf1 = 16 + 4;
        constexpr qsizetype urlOf1 = 16 + 8;
        constexpr qsizetype urlStringOf1 = 12 + 8;

        QTest::newRow("undamaged") << good << "k=a.html[A];b.html[B];c.html[C]";
        QTest::newRow("#TOPICS cut inside the last record")
            << damaged([](auto& t) { t.topics.chop(1); }) << "k=a.html[A];b.html[B]";
        QTest::newRow("#URLTBL offset past the table")
            << damaged([](auto& t) { Put32(t.topics, urlOf1, quint32(t.urlTable.size())); })
            << "k=a.html[A];c.html[C]";
        // Only 11 bytes remain from this offset, one too few for a record of 12.
        QTest::newRow("#URLTBL record running past the table")
            << damaged([](auto& t) { Put32(t.topics, urlOf1, quint32(t.urlTable.size() - 11)); })
            << "k=a.html[A];c.html[C]";
        // Adding the 12 bytes of a record to this offset in 32 bits would wrap round to 11, which
        // looks like a place inside the table.
        QTest::newRow("#URLTBL offset 0xFFFFFFFF")
            << damaged([](auto& t) { Put32(t.topics, urlOf1, 0xFFFFFFFF); })
            << "k=a.html[A];c.html[C]";
        // The path starts 8 bytes after the offset, and 0xFFFFFFF8 + 8 wraps to 0 in 32 bits, so a
        // sum of that width would pass a check against the size.
        QTest::newRow("#URLSTR offset past the strings")
            << damaged([](auto& t) { Put32(t.urlTable, urlStringOf1, 0xFFFFFFF8); })
            << "k=a.html[A];c.html[C]";
        // With those 8 bytes added, the path would begin exactly at the end of the strings, where
        // there is nothing left to read.
        QTest::newRow("#URLSTR path starting at the end") << damaged([](auto& t) {
            Put32(t.urlTable, urlStringOf1, quint32(t.urlStrings.size() - 8));
        }) << "k=a.html[A];c.html[C]";
        // Takes the closing zero from the last path, so topic 2 is lost and not topic 1 as in the
        // rows above.
        QTest::newRow("#URLSTR path unterminated")
            << damaged([](auto& t) { t.urlStrings.chop(1); }) << "k=a.html[A];b.html[B]";
        QTest::newRow("#URLSTR path empty")
            << damaged([](auto& t) { Put32(t.urlTable, urlStringOf1, 0); })
            << "k=a.html[A];c.html[C]";
        QTest::newRow("#STRINGS offset past the strings: no title")
            << damaged([](auto& t) { Put32(t.topics, titleOf1, quint32(t.strings.size())); })
            << "k=a.html[A];b.html[];c.html[C]";
        QTest::newRow("#STRINGS title unterminated: no title")
            << damaged([](auto& t) { t.strings.chop(1); }) << "k=a.html[A];b.html[B];c.html[]";
        QTest::newRow("tables empty") << BinaryIndexWriter::Tables{} << "k=";
    }
    void damagedTables() {
        QFETCH(BinaryIndexWriter::Tables, tables);
        QFETCH(QString, description);
        // One keyword refers to all three topics, so whatever the damage removes shows as a gap in
        // a single line.
        const QByteArray btree = BinaryIndexWriter::BTree({{"k", 0, 0, {0, 1, 2}, {}}});
        QCOMPARE(described(readBinaryIndex(btree, tableOf(tables))), description);
    }

    // Nesting deeper than 32 levels is flattened into the 32nd; no keyword is lost.
    void deepNestingIsFlattened() {
        Keywords keywords;
        // Each keyword is one level below the one before, which would give a depth of 40. With 31
        // levels of one entry each, the other 9 share the 32nd, so the depth is 32 and the count
        // still 40.
        for (quint16 depth = 0; depth < 40; ++depth)
            keywords.append({QString::number(depth), depth, 0, {}, {}});
        const QList<SitemapEntry> index =
            readBinaryIndex(BinaryIndexWriter::BTree(keywords), topicTable());
        QCOMPARE(deepest(index), 32);
        QCOMPARE(counted(index), 40);
    }

    // Blocks outside the chain (the compiler's own lookup blocks) are not read as keywords.
    void blocksOutsideTheChainAreNotRead() {
        const QByteArray other = BinaryIndexWriter::BTree({{"stray", 0, 0, {0}, {}}});
        // Only the block of the other object is added, without its header. The header and chain in
        // front still describe one block, so "stray" is present in the bytes but nothing leads to
        // it.
        const QByteArray btree = BinaryIndexWriter::BTree({{"settings", 0, 0, {0}, {}}}) +
                                 other.sliced(BinaryIndexWriter::HeaderSize);
        QCOMPARE(SitemapOutline(readBinaryIndex(btree, topicTable()), " "), QString("settings"));
    }
};

// Supplies main() and runs the slots. The class is defined in a .cpp file, so the moc output for
// its Q_OBJECT has to be included below it.
QTEST_MAIN(TestBinaryIndex)
#include "tst_binaryindex.moc"
