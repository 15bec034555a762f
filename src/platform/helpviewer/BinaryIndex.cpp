#include "BinaryIndex.h"

#include "platform/CodePages.h"

#include <QtEndian>

namespace platform {

namespace {

// The BTree object: a header, then blocks; the listing blocks are chained from block 0.
constexpr qsizetype HeaderSize = 76;
constexpr qsizetype BlockSize = 2048;
constexpr qsizetype BlockHeaderSize = 12;
constexpr qsizetype EntryCountAt = 2;
constexpr qsizetype NextBlockAt = 8;
constexpr qint32 LastBlock = -1;
// An entry ends in 8 bytes that the index does not need.
constexpr qsizetype EntryTrailer = 8;
// The smallest entry: an empty keyword, flag, depth, position, unused field, count and trailer.
constexpr qsizetype SmallestEntry = 2 + 2 + 2 + 4 + 4 + 4 + EntryTrailer;

// #TOPICS records, #URLTBL records and #URLSTR strings.
constexpr qsizetype TopicRecordSize = 16;
constexpr qsizetype TopicTitleAt = 4;
constexpr qsizetype TopicUrlAt = 8;
constexpr quint32 NoTitle = 0xFFFFFFFF;
constexpr qsizetype UrlRecordSize = 12;
constexpr qsizetype UrlStringAt = 8;
constexpr qsizetype UrlPathAt = 8;

template <typename T> std::optional<T> numberAt(QByteArrayView bytes, qint64 at) {
    if (at < 0 || at > bytes.size() - qsizetype(sizeof(T)))
        return std::nullopt;
    return qFromLittleEndian<T>(bytes.data() + at);
}

// An 8-bit text ending in a zero byte; no value when it starts outside the bytes or has no end.
std::optional<QByteArrayView> zeroTerminatedAt(QByteArrayView bytes, qint64 at) {
    if (at < 0 || at >= bytes.size())
        return std::nullopt;
    const QByteArrayView rest = bytes.sliced(at);
    const qsizetype end = rest.indexOf('\0');
    if (end < 0)
        return std::nullopt;
    return rest.first(end);
}

std::optional<TopicTable::Topic> readTopic(QByteArrayView record, QByteArrayView urlTable,
                                           QByteArrayView urlStrings, QByteArrayView strings,
                                           CodePageDecoder& decoder) {
    const quint32 urlAt = *numberAt<quint32>(record, TopicUrlAt);
    if (qint64(urlAt) > urlTable.size() - UrlRecordSize)
        return std::nullopt;
    const quint32 stringAt = *numberAt<quint32>(urlTable, qint64(urlAt) + UrlStringAt);
    const std::optional<QByteArrayView> path =
        zeroTerminatedAt(urlStrings, qint64(stringAt) + UrlPathAt);
    if (!path || path->isEmpty())
        return std::nullopt;

    TopicTable::Topic topic{decoder.decode(*path), QString()};
    const quint32 titleAt = *numberAt<quint32>(record, TopicTitleAt);
    // A title that cannot be read counts as none: the page still has its own.
    if (titleAt != NoTitle) {
        if (const std::optional<QByteArrayView> title = zeroTerminatedAt(strings, titleAt))
            topic.title = decoder.decode(*title);
    }
    return topic;
}

// Reads the fields of one block in turn; no read goes past the block's end.
class BlockCursor {
public:
    explicit BlockCursor(QByteArrayView block) : m_block(block), m_at(BlockHeaderSize) {}

    qsizetype remaining() const { return m_block.size() - m_at; }

    template <typename T> std::optional<T> number() {
        const std::optional<T> value = numberAt<T>(m_block, m_at);
        if (value)
            m_at += qsizetype(sizeof(T));
        return value;
    }

    bool skip(qsizetype bytes) {
        if (bytes > remaining())
            return false;
        m_at += bytes;
        return true;
    }

    // UTF-16LE up to a zero character.
    std::optional<QString> text() {
        QString text;
        while (const std::optional<quint16> unit = number<quint16>()) {
            if (*unit == 0)
                return text;
            text.append(QChar(*unit));
        }
        return std::nullopt;
    }

private:
    QByteArrayView m_block;
    qsizetype m_at;
};

struct Keyword {
    int depth = 0;
    SitemapEntry entry;
};

std::optional<Keyword> readKeyword(BlockCursor& cursor, const TopicTable& topics) {
    const std::optional<QString> path = cursor.text();
    const std::optional<quint16> seeAlso = cursor.number<quint16>();
    const std::optional<quint16> depth = cursor.number<quint16>();
    const std::optional<quint32> shownAt = cursor.number<quint32>();
    const bool unusedRead = cursor.skip(4);
    const std::optional<quint32> count = cursor.number<quint32>();
    if (!path || !seeAlso || !depth || !shownAt || !unusedRead || !count)
        return std::nullopt;

    Keyword keyword;
    keyword.depth = *depth;
    keyword.entry.name = *shownAt < quint32(path->size()) ? path->mid(*shownAt) : *path;
    if (*seeAlso != 0) {
        // The count of a See Also entry means nothing: its target stands where topics would.
        const std::optional<QString> target = cursor.text();
        if (!target)
            return std::nullopt;
        keyword.entry.seeAlso = *target;
    } else {
        if (*count > quint64(cursor.remaining()) / sizeof(quint32))
            return std::nullopt;
        for (quint32 i = 0; i < *count; ++i) {
            const std::optional<TopicTable::Topic> topic = topics.topic(*cursor.number<quint32>());
            if (topic && !keyword.entry.locals.contains(topic->path)) {
                keyword.entry.locals.append(topic->path);
                keyword.entry.titles.append(topic->title);
            }
        }
    }
    if (!cursor.skip(EntryTrailer))
        return std::nullopt;
    return keyword;
}

// The keywords of one listing block, after those of the blocks before it.
bool readBlock(QByteArrayView block, const TopicTable& topics, QList<Keyword>& keywords) {
    const quint16 count = *numberAt<quint16>(block, EntryCountAt);
    if (count > (BlockSize - BlockHeaderSize) / SmallestEntry)
        return false;
    BlockCursor cursor(block);
    for (quint16 i = 0; i < count; ++i) {
        std::optional<Keyword> keyword = readKeyword(cursor, topics);
        if (!keyword)
            return false;
        // Nothing to show: as in a sitemap index, a keyword without a name is left out.
        if (!keyword->entry.name.isEmpty())
            keywords.append(std::move(*keyword));
    }
    return true;
}

// Every keyword of the listing blocks in chain order; no value when the object is damaged.
std::optional<QList<Keyword>> readKeywords(QByteArrayView btree, const TopicTable& topics) {
    if (btree.size() < HeaderSize)
        return std::nullopt;
    const qsizetype blocks = (btree.size() - HeaderSize) / BlockSize;
    // A block met twice is a loop: each is read at most once, so the work stays bounded.
    QList<bool> visited(blocks, false);
    QList<Keyword> keywords;
    for (qint32 block = 0; block != LastBlock;) {
        if (block < 0 || block >= blocks || visited[block])
            return std::nullopt;
        visited[block] = true;
        const QByteArrayView bytes = btree.sliced(HeaderSize + block * BlockSize, BlockSize);
        if (!readBlock(bytes, topics, keywords))
            return std::nullopt;
        block = *numberAt<qint32>(bytes, NextBlockAt);
    }
    return keywords;
}

// Each keyword nests by its depth, as the entries of a sitemap index do.
QList<SitemapEntry> nest(QList<Keyword> keywords) {
    SitemapTree tree;
    for (Keyword& keyword : keywords)
        tree.add(keyword.depth, std::move(keyword.entry));
    return tree.take();
}

} // namespace

TopicTable::TopicTable(QByteArrayView topics, QByteArrayView urlTable, QByteArrayView urlStrings,
                       QByteArrayView strings, int codePage) {
    CodePageDecoder decoder(codePage);
    const qsizetype count = topics.size() / TopicRecordSize;
    m_topics.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        m_topics.append(readTopic(topics.sliced(i * TopicRecordSize, TopicRecordSize), urlTable,
                                  urlStrings, strings, decoder));
    }
}

std::optional<TopicTable::Topic> TopicTable::topic(quint32 number) const {
    if (number >= quint64(m_topics.size()))
        return std::nullopt;
    return m_topics[qsizetype(number)];
}

QList<SitemapEntry> readBinaryIndex(QByteArrayView btree, const TopicTable& topics) {
    std::optional<QList<Keyword>> keywords = readKeywords(btree, topics);
    return keywords ? nest(std::move(*keywords)) : QList<SitemapEntry>();
}

} // namespace platform
