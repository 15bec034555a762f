#pragma once

#include "Sitemap.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace platform {

// What the topic numbers of a binary index name, read from the objects #TOPICS, #URLTBL,
// #URLSTR and #STRINGS of a compiled help file. The objects are read once, when it is made.
class TopicTable {
public:
    struct Topic {
        QString path;
        // Empty where the file gives none: the page's own title stands for it.
        QString title;
    };

    TopicTable() = default;
    // Paths and titles are written in codePage, the Windows code page of the file's language.
    TopicTable(QByteArrayView topics, QByteArrayView urlTable, QByteArrayView urlStrings,
               QByteArrayView strings, int codePage);

    // No value for a number the tables do not hold, or whose path lies outside them.
    std::optional<Topic> topic(quint32 number) const;

private:
    QList<std::optional<Topic>> m_topics;
};

// The keywords of a binary index object (/$WWKeywordLinks/BTree, or /$WWAssociativeLinks/BTree
// for associative-link names), nested as a sitemap index nests them. A damaged object counts as
// no index at all: the result is then empty.
QList<SitemapEntry> readBinaryIndex(QByteArrayView btree, const TopicTable& topics);

} // namespace platform
