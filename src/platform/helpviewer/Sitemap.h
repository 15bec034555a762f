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

// Reads the entries of a sitemap file's text; whatever it does not understand is skipped.
// codePage is the Windows code page the text was read in, 0 when it was read as Unicode.
QList<SitemapEntry> parseSitemap(const QString& html, int codePage = 0);

// Replaces the character references (&amp;, &#233; ...) of a text taken from HTML. A reference
// from 128 to 255 in a text read in a Windows code page (codePage, not 0) is that byte of the
// code page, as the Windows help tools wrote it.
QString decodeEntities(const QString& text, int codePage = 0);

} // namespace platform
