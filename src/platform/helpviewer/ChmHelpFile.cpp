/*
 * Opens a help file and answers questions about its contents, index, context numbers and topics.
 * Opening reads the system data first, because the code page found there governs the decoding that
 * follows. The index, the associative links and the topic texts are read on first use and then
 * kept; the index and texts can also be handed in ready-made. Names written in the file pass
 * through resolveTopic, which turns them into paths the archive really holds.
 */
#include "ChmHelpFile.h"

#include "BinaryIndex.h"
#include "HelpText.h"

#include <QRegularExpression>
#include <QtEndian>

namespace platform {

namespace {

// #SYSTEM record codes.
constexpr quint16 SystemContentsFile = 0;
constexpr quint16 SystemIndexFile = 1;
constexpr quint16 SystemDefaultTopic = 2;
constexpr quint16 SystemTitle = 3;
constexpr quint16 SystemLanguage = 4;
// Also the highest code that readSystem keeps, so a further code must move that limit.
constexpr quint16 SystemDefaultWindow = 5;

const QString KeywordLinks = QStringLiteral("/$WWKeywordLinks/BTree");
const QString AssociativeLinks = QStringLiteral("/$WWAssociativeLinks/BTree");

bool isTopicPath(const QString& path) {
    return path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

// The entries of a sitemap object (contents or index); none when the file lacks it.
QList<SitemapEntry> readSitemap(const ChmArchive& archive, const QString& object, int codePage) {
    // An empty name must not reach the archive, whose lookup would turn it into "/".
    const std::optional<QByteArray> bytes = object.isEmpty() ? std::nullopt : archive.read(object);
    if (!bytes)
        return {};
    // The parser is given the code page that decodeHelpText reports back, which need not be the
    // one asked for.
    int readIn = 0;
    const QString text = decodeHelpText(*bytes, codePage, &readIn);
    return parseSitemap(text, readIn);
}

// The entries of a binary index object, their topics named by the file's topic tables.
QList<SitemapEntry> readBinary(const ChmArchive& archive, const QString& object, int codePage) {
    const std::optional<QByteArray> btree = archive.read(object);
    if (!btree)
        return {};
    // A missing table counts as an empty one: without #STRINGS the topics merely lose their
    // titles, without #TOPICS no number names a topic.
    const auto table = [&archive](const char* name) {
        return archive.read(QLatin1String(name)).value_or(QByteArray());
    };
    // The byte arrays live only until the end of this statement; the table has decoded what it
    // needs into strings by then.
    const TopicTable topics(table("/#TOPICS"), table("/#URLTBL"), table("/#URLSTR"),
                            table("/#STRINGS"), codePage);
    return readBinaryIndex(*btree, topics);
}

// The sitemap index, or the binary one when the sitemap holds no keyword: some files keep their
// keywords only there.
QList<SitemapEntry> readAnyIndex(const ChmArchive& archive, const QString& object, int codePage) {
    // The object name may be empty; the sitemap then yields nothing and the binary index is tried.
    QList<SitemapEntry> index = readSitemap(archive, object, codePage);
    return index.isEmpty() ? readBinary(archive, KeywordLinks, codePage) : index;
}

} // namespace

std::unique_ptr<ChmHelpFile> ChmHelpFile::open(const QString& path, QString* reason) {
    std::unique_ptr<ChmArchive> archive = ChmArchive::open(path, reason);
    if (!archive)
        return nullptr;
    std::unique_ptr<ChmHelpFile> file(new ChmHelpFile);
    file->m_path = path;
    file->m_archive = std::move(archive);
    // The header strings serve the default window's file names and the context numbers alike.
    const std::optional<QByteArray> strings = file->m_archive->read(QStringLiteral("/#STRINGS"));
    // Has to run before the steps below: it sets the code page, the system texts and the window's
    // file names that they use.
    file->readSystem(strings);
    file->m_contents =
        readSitemap(*file->m_archive,
                    file->sitemapObject(SystemContentsFile, file->m_windowFiles.contents,
                                        QStringLiteral(".hhc")),
                    file->m_codePage);
    file->m_indexObject =
        file->sitemapObject(SystemIndexFile, file->m_windowFiles.index, QStringLiteral(".hhk"));
    // Tells only that an index object exists. Nothing is parsed here, so the index may still turn
    // out empty.
    file->m_hasIndex =
        !file->m_indexObject.isEmpty() || !file->m_archive->storedPath(KeywordLinks).isEmpty();
    file->readContextMap(strings);

    // The start page is sought in three steps: the one named in #SYSTEM, then the first link of
    // the first top-level contents entry, then the first page in directory order. A name that
    // resolves to no object counts as missing, so the next step gets its turn.
    file->m_defaultTopic = file->resolveTopic(file->m_system.value(SystemDefaultTopic));
    if (file->m_defaultTopic.isEmpty() && !file->m_contents.isEmpty() &&
        !file->m_contents.first().locals.isEmpty())
        file->m_defaultTopic = file->resolveTopic(file->m_contents.first().locals.first());
    if (file->m_defaultTopic.isEmpty()) {
        for (const QString& p : file->m_archive->paths()) {
            if (isTopicPath(p)) {
                file->m_defaultTopic = p;
                break;
            }
        }
    }
    if (file->m_defaultTopic.isEmpty()) {
        if (reason)
            *reason = QStringLiteral("it holds no topic");
        return nullptr;
    }
    file->m_title = file->m_system.value(SystemTitle);
    return file;
}

// Without a #SYSTEM object the code page and the system texts keep their initial state, and the
// window definitions are not read either.
void ChmHelpFile::readSystem(const std::optional<QByteArray>& strings) {
    const std::optional<QByteArray> system = m_archive->read(QStringLiteral("/#SYSTEM"));
    if (!system)
        return;
    const auto* data = reinterpret_cast<const uchar*>(system->constData());
    const qsizetype size = system->size();
    // A version number, then records of code, length and data.
    QHash<quint16, QByteArray> records;
    // Records follow each other without padding: one at offset 4 with length 6 has its data at 8
    // to 13, and the next starts at 14.
    for (qsizetype at = 4; at + 4 <= size;) {
        const quint16 code = qFromLittleEndian<quint16>(data + at);
        const quint16 length = qFromLittleEndian<quint16>(data + at + 2);
        at += 4;
        // A record that claims more bytes than remain ends the reading; those before it still
        // count.
        if (length > size - at)
            break;
        // The first record of a code wins.
        if (code <= SystemDefaultWindow && !records.contains(code))
            records.insert(code, system->mid(at, length));
        at += length;
    }
    // The language record starts with the project's language id; the one in the file's header
    // is only that of the machine that compiled it.
    const QByteArray language = records.take(SystemLanguage);
    // Taking the language record out also keeps its binary data from being decoded as text in the
    // loop below.
    if (language.size() >= 4)
        m_codePage = codePageOfLcid(qFromLittleEndian<quint32>(language.constData()));
    // Decoded only now, since the language record may come after the texts whose code page it
    // decides.
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        m_system.insert(it.key(), zeroTerminatedText(it.value(), 0, m_codePage));
    const std::optional<QByteArray> windows = m_archive->read(QStringLiteral("/#WINDOWS"));
    if (windows && strings)
        m_windowFiles = readDefaultWindowFiles(*windows, *strings,
                                               m_system.value(SystemDefaultWindow), m_codePage);
}

// Finds the contents or index object: first by the name in #SYSTEM, then by the default window's,
// then as the first object with the extension. An unset name, or one that no object answers to,
// resolves to empty and falls through to the next source.
QString ChmHelpFile::sitemapObject(quint16 systemCode, const QString& windowFile,
                                   const QString& extension) const {
    for (const QString& named : {m_system.value(systemCode), windowFile}) {
        const QString file = resolveTopic(named);
        if (!file.isEmpty())
            return file;
    }
    for (const QString& p : m_archive->paths()) {
        if (p.startsWith(QLatin1Char('/')) && p.endsWith(extension, Qt::CaseInsensitive))
            return p;
    }
    return QString();
}

// Works from its arguments alone, so it can run on another thread with an archive of that thread's
// own; keepIndex then stores the result.
QList<SitemapEntry> ChmHelpFile::readIndex(const std::shared_ptr<ChmArchive>& archive,
                                           const QString& object, int codePage) {
    return archive ? readAnyIndex(*archive, object, codePage) : QList<SitemapEntry>();
}

// A handle that cannot be opened is left out, so the list may be shorter than asked for, or empty.
QList<std::shared_ptr<ChmArchive>> ChmHelpFile::archivesForThreads(int threads) const {
    QList<std::shared_ptr<ChmArchive>> archives;
    for (int i = 0; i < threads; ++i) {
        if (std::shared_ptr<ChmArchive> archive = m_archive->reopen())
            archives.append(std::move(archive));
    }
    return archives;
}

// An index already present stays: index() hands out a reference to it, and replacing it would pull
// the entries from under the callers.
void ChmHelpFile::keepIndex(QList<SitemapEntry> index) const {
    if (!m_index)
        m_index = std::move(index);
}

void ChmHelpFile::readContextMap(const std::optional<QByteArray>& strings) {
    // #IVB: a byte count, then pairs of context number and offset of the topic in #STRINGS.
    const std::optional<QByteArray> ivb = m_archive->read(QStringLiteral("/#IVB"));
    if (!ivb || !strings || ivb->size() < 4)
        return;
    const auto* data = reinterpret_cast<const uchar*>(ivb->constData());
    // The stated byte count is capped by what the object holds. With a count of 16 in an object of
    // 15 bytes, end is 15: the pair at 4 is read, the one at 12 would need 20 and is not.
    const qsizetype end = 4 + qMin<qsizetype>(qFromLittleEndian<quint32>(data), ivb->size() - 4);
    for (qsizetype at = 4; at + 8 <= end; at += 8) {
        const quint32 id = qFromLittleEndian<quint32>(data + at);
        const quint32 offset = qFromLittleEndian<quint32>(data + at + 4);
        const QString topic =
            resolveTopic(zeroTerminatedText(*strings, qsizetype(offset), m_codePage));
        // Numbers whose topic does not resolve are left out, and the first topic given for a
        // number wins.
        if (!topic.isEmpty() && !m_contextTopics.contains(id))
            m_contextTopics.insert(id, topic);
    }
}

// An index found empty is kept as well, so the archive is not searched again on each call.
const QList<SitemapEntry>& ChmHelpFile::index() const {
    if (!m_index)
        m_index = readAnyIndex(*m_archive, m_indexObject, m_codePage);
    return *m_index;
}

QString ChmHelpFile::resolveTopic(const QString& topic) const {
    QString path = topic;
    // Links into the help file itself: "ms-its:Other.chm::/page.htm" and the like.
    const qsizetype inside = path.indexOf(QLatin1String("::"));
    if (inside >= 0)
        path = path.mid(inside + 2);
    // Only the page counts here; resolveLink puts the fragment back, while a query is lost for
    // good.
    path = path.section(QLatin1Char('#'), 0, 0).section(QLatin1Char('?'), 0, 0);
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A bare fragment such as "#top" names no page and ends here.
    if (path.isEmpty())
        return QString();
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    // The help compiler may store a topic under the full path of its source: drop leading
    // folders until an object answers.
    QString stored = m_archive->storedPath(path);
    // For example "C:\Docs\page.htm" is tried as "/C:/Docs/page.htm", "/Docs/page.htm" and
    // "/page.htm", so the longest match wins. Each round shortens the path, and the loop gives up
    // when no second slash is left.
    while (stored.isEmpty()) {
        const qsizetype slash = path.indexOf(QLatin1Char('/'), 1);
        if (slash < 0)
            return QString();
        path = path.mid(slash);
        stored = m_archive->storedPath(path);
    }
    return stored;
}

// Resolves the page and appends the link's own fragment: "page.htm?x#a" becomes "/page.htm#a" if
// that page is stored. A "#" with nothing after it is dropped.
QString ChmHelpFile::resolveLink(const QString& link) const {
    const QString topic = resolveTopic(link);
    const qsizetype hash = link.indexOf(QLatin1Char('#'));
    if (topic.isEmpty() || hash < 0 || hash + 1 == link.size())
        return topic;
    return topic + link.mid(hash);
}

std::optional<QByteArray> ChmHelpFile::read(const QString& topicPath) const {
    return m_archive->read(topicPath);
}

QString ChmHelpFile::topicForContext(quint32 contextId) const {
    return m_contextTopics.value(contextId);
}

// Turns an entry's links into topics, one for each page: of "a.htm#x" and "a.htm#y" only the first
// is kept, with its fragment. Links to objects the file lacks are skipped.
QList<HelpTopic> ChmHelpFile::topicsOf(const SitemapEntry& entry) const {
    QList<HelpTopic> topics;
    QStringList pages;
    for (qsizetype i = 0; i < entry.locals.size(); ++i) {
        const QString path = resolveLink(entry.locals[i]);
        const QString page = path.section(QLatin1Char('#'), 0, 0);
        if (path.isEmpty() || pages.contains(page))
            continue;
        pages.append(page);
        // Titles run parallel to the links, but the list may be shorter; value() then gives an
        // empty title and the page itself is read for one.
        const QString title = entry.titles.value(i);
        topics.append({title.isEmpty() ? pageTitle(page) : title, path});
    }
    return topics;
}

QString ChmHelpFile::pageTitle(const QString& topicPath) const {
    const std::optional<QByteArray> html = m_archive->read(topicPath);
    return topicTitle(topicPath, html.value_or(QByteArray()), m_codePage);
}

namespace {

// The first entry named so, at any level, in file order.
const SitemapEntry* findEntry(const QList<SitemapEntry>& entries, const QString& name) {
    // An entry that only refers elsewhere or has no links is passed over, but its children are
    // still searched. The result points into the list given, which must outlive it.
    for (const SitemapEntry& e : entries) {
        if (e.name.compare(name, Qt::CaseInsensitive) == 0 && e.seeAlso.isEmpty() &&
            !e.locals.isEmpty())
            return &e;
        if (const SitemapEntry* found = findEntry(e.children, name))
            return found;
    }
    return nullptr;
}

} // namespace

// The keywords are alternatives, not a sum: with "a;b", the topics of "b" are looked up only if
// "a" leads to no existing page.
QList<HelpTopic> ChmHelpFile::keywordTopics(const QString& keywords) const {
    for (const QString& keyword : keywords.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const SitemapEntry* entry = findEntry(index(), keyword.trimmed());
        const QList<HelpTopic> topics = entry ? topicsOf(*entry) : QList<HelpTopic>();
        if (!topics.isEmpty())
            return topics;
    }
    return {};
}

const QList<SitemapEntry>& ChmHelpFile::binaryAssociativeLinks() const {
    if (!m_associativeLinks)
        m_associativeLinks = readBinary(*m_archive, AssociativeLinks, m_codePage);
    return *m_associativeLinks;
}

QStringList ChmHelpFile::topicPaths() const {
    QStringList topics;
    for (const QString& p : m_archive->paths()) {
        if (p.startsWith(QLatin1Char('/')) && isTopicPath(p))
            topics.append(p);
    }
    return topics;
}

// The first texts stay; a null pointer leaves loadTopics to read them itself.
void ChmHelpFile::keepTopicTexts(std::shared_ptr<const TopicTexts> texts) {
    if (!m_topics)
        m_topics = std::move(texts);
}

// Must run before m_topics is dereferenced. The fallback below wraps this file's own archive in a
// shared pointer without ownership, so dropping that pointer does not close the archive, which
// m_archive goes on owning.
void ChmHelpFile::loadTopics() const {
    if (m_topics)
        return;
    const QStringList topics = topicPaths();
    QList<std::shared_ptr<ChmArchive>> archives =
        archivesForThreads(threadsForTopics(topics.size()));
    // A file that cannot be opened again is read here alone, through this file's own archive.
    if (archives.isEmpty())
        archives.append(
            std::shared_ptr<ChmArchive>(std::shared_ptr<ChmArchive>(), m_archive.get()));
    m_topics = readTopicTexts(archives, topics, m_codePage);
}

QList<HelpTopic> ChmHelpFile::associativeTopics(const QString& names) const {
    loadTopics();
    for (const QString& name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The pages' own names and the compiler's gathering of them, as one entry.
        SitemapEntry links;
        // Links and titles are appended in step, here and below, because topicsOf pairs them by
        // position.
        for (const TopicText& t : *m_topics) {
            if (t.associativeNames.contains(name.trimmed(), Qt::CaseInsensitive)) {
                links.locals.append(t.path);
                links.titles.append(t.title);
            }
        }
        // Added after the pages' own names, so for a page found both ways topicsOf keeps the first
        // link and its title.
        if (const SitemapEntry* gathered = findEntry(binaryAssociativeLinks(), name.trimmed())) {
            links.locals += gathered->locals;
            links.titles += gathered->titles;
        }
        const QList<HelpTopic> topics = topicsOf(links);
        if (!topics.isEmpty())
            return topics;
    }
    return {};
}

// A query of nothing but spaces is answered before the topic texts are loaded, which may mean
// reading every page.
QList<QPair<QString, QString>> ChmHelpFile::search(const QString& query) const {
    if (query.split(QLatin1Char(' '), Qt::SkipEmptyParts).isEmpty())
        return {};
    loadTopics();
    return searchTopicTexts(*m_topics, query);
}

// Looks up one popup in a text file where a line such as ".topic 12" starts the text of number 12,
// which runs to the next ".topic" line or the end of the file.
std::optional<QString> ChmHelpFile::popupText(const QString& textFile, qint32 id) const {
    const QString path = resolveTopic(textFile);
    const std::optional<QByteArray> bytes = path.isEmpty() ? std::nullopt : m_archive->read(path);
    if (!bytes)
        return std::nullopt;
    const QStringList lines =
        decodeHelpText(*bytes, m_codePage).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // Having a value also means that the wanted topic has been reached and lines are being
    // collected.
    std::optional<QString> text;
    for (const QString& line : lines) {
        if (line.startsWith(QLatin1String(".topic"), Qt::CaseInsensitive)) {
            if (text)
                break;
            // What follows the six characters of ".topic" must be a plain number; a heading with
            // anything else matches no id.
            bool ok = false;
            const qint32 number = line.mid(6).trimmed().toInt(&ok);
            if (ok && number == id)
                text = QString();
        } else if (text) {
            *text += (text->isEmpty() ? QString() : QStringLiteral("\n")) + line;
        }
    }
    // A topic that is found but has no lines gives an empty text, while an id that is not found
    // gives no value.
    if (text)
        *text = text->trimmed();
    return text;
}

} // namespace platform
