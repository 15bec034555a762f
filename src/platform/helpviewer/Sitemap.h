#pragma once

#include <QList>
#include <QString>

namespace platform {

// One entry of a contents (.hhc) or index (.hhk) file: its name, the topics it leads to and the
// entries nested under it.
struct SitemapEntry {
    QString name;
    QStringList locals;
    QList<SitemapEntry> children;
};

// Reads the entries of a sitemap file's text; whatever it does not understand is skipped.
QList<SitemapEntry> parseSitemap(const QString& html);

// Replaces the character references (&amp;, &#233; ...) of a text taken from HTML.
QString decodeEntities(const QString& text);

} // namespace platform
