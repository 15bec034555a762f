#pragma once

#include "ChmArchive.h"
#include "HelpTopic.h"
#include "Sitemap.h"
#include "TopicTexts.h"
#include "WindowsTable.h"
#include "platform/CodePages.h"

#include <QHash>
#include <QMap>

namespace platform {

// What the help viewer needs of a compiled help file: its title and default topic, contents,
// index, context numbers, associative links, full-text search and pop-up texts.
class ChmHelpFile {
public:
    // No file when it cannot be opened; reason then says why.
    static std::unique_ptr<ChmHelpFile> open(const QString& path, QString* reason);

    QString path() const { return m_path; }
    QString title() const { return m_title; }
    // The Windows code page of the file's language, in which its 8-bit texts are written.
    int codePage() const { return m_codePage; }
    // The topic shown when none is asked for, as an object path ("/index.html").
    QString defaultTopic() const { return m_defaultTopic; }
    const QList<SitemapEntry>& contents() const { return m_contents; }
    // Whether the file has an index: a sitemap index named or found, or a binary one.
    bool hasIndex() const { return m_hasIndex; }
    // The top-level index keywords in file order, each with its sub-keywords; the binary index
    // when the sitemap index holds no keyword. Read from the file on the first call: a large
    // reference's index costs more than its contents.
    const QList<SitemapEntry>& index() const;
    bool hasReadIndex() const { return m_index.has_value(); }
    // The object that holds the sitemap index, and a reading of the index through an archive of
    // its own, for a thread other than the window's: what index() would read.
    QString indexObject() const { return m_indexObject; }
    // The code page is the file's codePage(), passed on by value.
    static QList<SitemapEntry> readIndex(const std::shared_ptr<ChmArchive>& archive,
                                         const QString& object, int codePage);
    // Handles of their own on the file, one for each thread that is to read it; made on the
    // thread that owns this file.
    QList<std::shared_ptr<ChmArchive>> archivesForThreads(int threads) const;
    // Keeps an index read elsewhere, unless index() has been read meanwhile.
    void keepIndex(QList<SitemapEntry> index) const;

    // The object path of a topic name as links write it ("page.html", "/a/b.htm#x" ...), or the
    // empty text when the file has no such object.
    QString resolveTopic(const QString& topic) const;
    // The same for a link that may end in "#anchor", which it keeps: "/page.html#part2".
    QString resolveLink(const QString& link) const;
    std::optional<QByteArray> read(const QString& topicPath) const;

    // The topic of a context number, or the empty text.
    QString topicForContext(quint32 contextId) const;
    // The topics an index entry leads to, each page once, titled as the entry titles them or
    // else by the page's own title; topics the file lacks are left out.
    QList<HelpTopic> topicsOf(const SitemapEntry& entry) const;
    // The topics of the first of the keywords (separated by ";") found in the index, at any level.
    QList<HelpTopic> keywordTopics(const QString& keywords) const;
    // The topics carrying the first of the associative-link names found, in the pages' own
    // associative links and in those the compiler gathered.
    QList<HelpTopic> associativeTopics(const QString& names) const;
    // Topics whose text holds every word of the query, as (title, path), in file order.
    QList<QPair<QString, QString>> search(const QString& query) const;
    // The object paths of the topics, in file order: what readTopicTexts() reads for a search.
    QStringList topicPaths() const;
    // The topic texts when they have been read, else null.
    std::shared_ptr<const TopicTexts> topicTexts() const { return m_topics; }
    // Keeps texts read elsewhere (off the window's thread) for the lookups and searches after.
    void keepTopicTexts(std::shared_ptr<const TopicTexts> texts);
    // The text under ".topic <id>" of a pop-up text file in the help file, or no value.
    std::optional<QString> popupText(const QString& textFile, qint32 id) const;

private:
    ChmHelpFile() = default;
    // Both are given the file's #STRINGS object, where it has one.
    void readSystem(const std::optional<QByteArray>& strings);
    void readContextMap(const std::optional<QByteArray>& strings);
    // The object of a sitemap file named in #SYSTEM, else by the default window in #WINDOWS,
    // else the first with the extension.
    QString sitemapObject(quint16 systemCode, const QString& windowFile,
                          const QString& extension) const;
    // The topics of the associative-link names the compiler gathered in binary form.
    const QList<SitemapEntry>& binaryAssociativeLinks() const;
    // A page's own title.
    QString pageTitle(const QString& topicPath) const;
    // Topic texts, read on the first search or link lookup.
    void loadTopics() const;

    QString m_path;
    std::unique_ptr<ChmArchive> m_archive;
    QString m_title;
    QString m_defaultTopic;
    int m_codePage = WesternCodePage;
    QHash<quint16, QString> m_system;
    WindowFiles m_windowFiles;
    QList<SitemapEntry> m_contents;
    QString m_indexObject;
    bool m_hasIndex = false;
    mutable std::optional<QList<SitemapEntry>> m_index;
    mutable std::optional<QList<SitemapEntry>> m_associativeLinks;
    QMap<quint32, QString> m_contextTopics;
    mutable std::shared_ptr<const TopicTexts> m_topics;
};

} // namespace platform
