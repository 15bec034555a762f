#pragma once

#include "platform/helpviewer/Sitemap.h"

#include <QStringList>

// "Name(Child,Child) Name" for a list of contents or index entries: one line to compare a whole
// tree with.
inline QString SitemapOutline(const QList<platform::SitemapEntry>& entries,
                              const QString& separator) {
    QStringList parts;
    for (const platform::SitemapEntry& e : entries) {
        parts.append(e.children.isEmpty()
                         ? e.name
                         : e.name + QLatin1Char('(') +
                               SitemapOutline(e.children, QStringLiteral(",")) + QLatin1Char(')'));
    }
    return parts.join(separator);
}
