#pragma once

#include <QList>
#include <QString>

namespace platform {

// One entry of a contents (.hhc) or index (.hhk) file: its name (an index entry's keyword), the
// topics it leads to and the entries nested under it.
struct SitemapEntry {
    QString name;
    QStringList locals;
    // The title the entry gives each topic of locals, in the same order; empty where it gives none.
    QStringList titles;
    // The keyword an index entry names instead of topics ("See Also"); empty for most entries.
    QString seeAlso;
    QList<SitemapEntry> children;
};

// Builds a contents or index tree from its entries in file order: each entry is a child of the
// last entry before it that stands less deep. Nesting deeper than 32 levels is flattened into the
// 32nd, so that the way down stays bounded.
class SitemapTree {
public:
    SitemapTree() = default;
    SitemapTree(const SitemapTree&) = delete;
    SitemapTree& operator=(const SitemapTree&) = delete;

    void add(int depth, SitemapEntry entry);
    QList<SitemapEntry> take();

private:
    // The entries that may still take children, shallowest first. Each stands last in its
    // parent's list, and only the list of the last one grows, so none of them moves.
    struct Open {
        int depth;
        QList<SitemapEntry>* children;
    };
    QList<SitemapEntry> m_top;
    QList<Open> m_path;
};

// Reads the entries of a sitemap file's text; whatever it does not understand is skipped.
// codePage is the Windows code page the text was read in, 0 when it was read as Unicode.
QList<SitemapEntry> parseSitemap(const QString& html, int codePage = 0);

// Replaces the character references (&amp;, &#233; ...) of a text taken from HTML. A reference
// from 128 to 255 in a text read in a Windows code page (codePage, not 0) is that byte of the
// code page, as the Windows help tools wrote it.
QString decodeEntities(const QString& text, int codePage = 0);

} // namespace platform
