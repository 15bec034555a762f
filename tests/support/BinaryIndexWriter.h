#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtEndian>
#include <optional>

// Builds the objects of a binary index as the Windows help compiler lays them out: the BTree of
// keywords (/$WWKeywordLinks/BTree) and the topic tables (#TOPICS, #URLTBL, #URLSTR, #STRINGS)
// that its topic numbers lead into. Tests damage the bytes afterwards with Put16 and Put32.
namespace BinaryIndexWriter {

constexpr qsizetype HeaderSize = 76;
constexpr qsizetype BlockSize = 2048;
constexpr qsizetype BlockHeaderSize = 12;
constexpr qsizetype EntryCountAt = 2;
constexpr qsizetype NextBlockAt = 8;
// Where the first entry of a block starts, from the start of the block.
constexpr qsizetype FirstEntryAt = BlockHeaderSize;
constexpr quint32 NoTitle = 0xFFFFFFFF;

// One keyword: its whole path, its depth (0 at the top), where its shown name starts in the path
// and its topic numbers, or the keyword it names instead of topics (See Also) when seeAlso is set.
struct Keyword {
    QString path;
    quint16 depth = 0;
    quint32 shownAt = 0;
    QList<quint32> topics;
    QString seeAlso;
};

// One topic of #TOPICS: its path and title as bytes of the file's code page; no title is written
// as 0xFFFFFFFF.
struct Topic {
    QByteArray path;
    std::optional<QByteArray> title;
};

struct Tables {
    QByteArray topics;
    QByteArray urlTable;
    QByteArray urlStrings;
    QByteArray strings;
};

inline void Put16(QByteArray& bytes, qsizetype at, quint16 value) {
    qToLittleEndian(value, bytes.data() + at);
}

inline void Put32(QByteArray& bytes, qsizetype at, quint32 value) {
    qToLittleEndian(value, bytes.data() + at);
}

inline void Append16(QByteArray& bytes, quint16 value) {
    bytes.resize(bytes.size() + 2);
    Put16(bytes, bytes.size() - 2, value);
}

inline void Append32(QByteArray& bytes, quint32 value) {
    bytes.resize(bytes.size() + 4);
    Put32(bytes, bytes.size() - 4, value);
}

// UTF-16LE ending in a zero character.
inline void AppendText(QByteArray& bytes, const QString& text) {
    for (QChar c : text)
        Append16(bytes, c.unicode());
    Append16(bytes, 0);
}

inline QByteArray Entry(const Keyword& keyword) {
    QByteArray entry;
    AppendText(entry, keyword.path);
    Append16(entry, keyword.seeAlso.isEmpty() ? 0 : 2);
    Append16(entry, keyword.depth);
    Append32(entry, keyword.shownAt);
    Append32(entry, 0);
    if (keyword.seeAlso.isEmpty()) {
        Append32(entry, quint32(keyword.topics.size()));
        for (quint32 topic : keyword.topics)
            Append32(entry, topic);
    } else {
        // A count that means nothing, so that a reader that trusts it goes astray.
        Append32(entry, 3);
        AppendText(entry, keyword.seeAlso);
    }
    entry.append(8, '\0');
    return entry;
}

// Where the listing block that comes index-th in the chain is stored. Block 0 comes first, the
// others are stored last first, so that only the chain gives their order.
inline qint32 StoredBlock(qsizetype index, qsizetype blocks) {
    return index == 0 ? 0 : qint32(blocks - index);
}

// The BTree object, keywordsPerBlock keywords to a listing block (at least one block).
inline QByteArray BTree(const QList<Keyword>& keywords, qsizetype keywordsPerBlock = 64,
                        quint32 codePage = 1252) {
    const qsizetype blocks =
        qMax<qsizetype>(1, (keywords.size() + keywordsPerBlock - 1) / keywordsPerBlock);
    QByteArray btree(HeaderSize + blocks * BlockSize, '\0');
    Put32(btree, 0x2C, quint32(keywords.size()));
    Put32(btree, 0x30, codePage);
    for (qsizetype index = 0; index < blocks; ++index) {
        const QList<Keyword> own = keywords.mid(index * keywordsPerBlock, keywordsPerBlock);
        QByteArray block;
        for (const Keyword& keyword : own)
            block += Entry(keyword);
        if (BlockHeaderSize + block.size() > BlockSize)
            qFatal("BinaryIndexWriter: the keywords do not fit one block");
        const qsizetype at = HeaderSize + StoredBlock(index, blocks) * BlockSize;
        Put16(btree, at, quint16(BlockSize - BlockHeaderSize - block.size()));
        Put16(btree, at + EntryCountAt, quint16(own.size()));
        Put32(btree, at + 4, index == 0 ? quint32(-1) : StoredBlock(index - 1, blocks));
        Put32(btree, at + NextBlockAt,
              index + 1 == blocks ? quint32(-1) : StoredBlock(index + 1, blocks));
        btree.replace(at + BlockHeaderSize, block.size(), block);
    }
    return btree;
}

// The topic tables: topic number i is topics[i].
inline Tables TopicTables(const QList<Topic>& topics) {
    Tables tables;
    // Offset 0 of both string objects is an empty text, as the compiler leaves it.
    tables.strings.append('\0');
    tables.urlStrings.append('\0');
    for (qsizetype i = 0; i < topics.size(); ++i) {
        quint32 title = NoTitle;
        if (topics[i].title) {
            title = quint32(tables.strings.size());
            tables.strings += *topics[i].title + '\0';
        }
        Append32(tables.topics, 0);
        Append32(tables.topics, title);
        Append32(tables.topics, quint32(tables.urlTable.size()));
        Append32(tables.topics, 0);

        Append32(tables.urlTable, quint32(i));
        Append32(tables.urlTable, quint32(i));
        Append32(tables.urlTable, quint32(tables.urlStrings.size()));

        Append32(tables.urlStrings, 0);
        Append32(tables.urlStrings, 0);
        tables.urlStrings += topics[i].path + '\0';
    }
    return tables;
}

} // namespace BinaryIndexWriter
