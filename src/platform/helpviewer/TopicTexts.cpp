/*
 * Turns the HTML of help topics into searchable text, titles and associative link names, and
 * searches the result. Each reading thread takes the next unread topic, decodes its bytes once and
 * stores the outcome in a slot of its own. When the threads are joined, the filled slots become
 * one list in topic order. The search only scans that list and needs no archive.
 */
#include "TopicTexts.h"

#include "ChmArchive.h"
#include "HelpText.h"
#include "Sitemap.h"

#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <optional>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Fewer topics than this a thread are not worth another archive.
constexpr qsizetype TopicsPerThread = 64;

// Scripts and styles go first, contents and all, or their code would stay as text once the tags
// are gone. A tag becomes a blank, so "one<br>two" gives "one two". Character references come
// after the tags, so that "&lt;b&gt;" ends as the visible text "<b>" instead of being removed as a
// tag.
QString plainText(const QString& html) {
    static const QRegularExpression skipped(QStringLiteral("<(script|style)\\b.*?</\\1\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption |
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QString text = html;
    text.remove(skipped);
    text.replace(tags, QStringLiteral(" "));
    return decodeEntities(text).replace(blanks, QStringLiteral(" ")).trimmed();
}

// The first title element, cleaned like body text: "Tips &amp; Tricks" gives "Tips & Tricks". It
// may run over several lines, as the dot matches line breaks too.
QString htmlTitle(const QString& html) {
    static const QRegularExpression title(QStringLiteral("<title[^>]*>(.*?)</title\\s*>"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = title.match(html);
    return m.hasMatch() ? plainText(m.captured(1)) : QString();
}

// The values of the "ALink Name" parameters of a topic's link objects.
QStringList associativeNames(const QString& html) {
    static const QRegularExpression param(
        QStringLiteral("<param\\s+name\\s*=\\s*\"ALink Name\"\\s+value\\s*=\\s*\"([^\"]*)\""),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (auto it = param.globalMatch(html); it.hasNext();) {
        // Decoded before the split, so that the semicolon ending a reference does not cut a name:
        // "R&amp;D; Sales" gives "R&D" and "Sales".
        for (const QString& name : decodeEntities(it.next().captured(1)).split(QLatin1Char(';')))
            if (!name.trimmed().isEmpty())
                names.append(name.trimmed());
    }
    return names;
}

// The page's own title, or its path when it has none.
QString titleOf(const QString& path, const QString& html) {
    const QString title = htmlTitle(html);
    // A title of nothing but blanks or tags is empty by now and gives way to the path, less its
    // first character: "/intro.htm" becomes "intro.htm".
    return title.isEmpty() ? path.mid(1) : title;
}

} // namespace

TopicText topicText(const QString& path, const QByteArray& bytes, int codePage) {
    const QString html = decodeHelpText(bytes, codePage);
    // The link names come from the HTML itself, as plainText() drops the param tags that hold
    // them.
    return {path, titleOf(path, html), plainText(html), associativeNames(html)};
}

QString topicTitle(const QString& path, const QByteArray& bytes, int codePage) {
    return titleOf(path, decodeHelpText(bytes, codePage));
}

// Counts the calling thread. The division rounds up: 64 topics want 1 thread, 65 want 2. The outer
// max keeps the result at 1 for no topics or a single core.
int threadsForTopics(qsizetype topics) {
    const qsizetype wanted = (topics + TopicsPerThread - 1) / TopicsPerThread;
    return int(
        std::max<qsizetype>(1, std::min<qsizetype>(wanted, QThread::idealThreadCount() - 1)));
}

std::shared_ptr<const TopicTexts> readTopicTexts(const QList<std::shared_ptr<ChmArchive>>& archives,
                                                 const QStringList& topics, int codePage,
                                                 const std::atomic<bool>* cancelled) {
    if (archives.isEmpty())
        return nullptr;
    // One slot a topic, all made before a thread starts: a thread writes only the slots whose
    // index it drew from next, so the slots need no lock and keep the topic order.
    std::vector<std::optional<TopicText>> read(size_t(topics.size()));
    std::atomic<qsizetype> next{0};
    const auto work = [&](const ChmArchive* archive) {
        for (qsizetype i = next++; i < topics.size(); i = next++) {
            // Asked before each topic, so a topic already begun is still finished. Relaxed order
            // is enough, as the flag hands over no other data.
            if (cancelled && cancelled->load(std::memory_order_relaxed))
                return;
            if (const std::optional<QByteArray> bytes = archive->read(topics[i]))
                read[size_t(i)] = topicText(topics[i], *bytes, codePage);
        }
    };
    std::vector<std::thread> helpers;
    for (qsizetype i = 1; i < archives.size(); ++i)
        helpers.emplace_back(work, archives[i].get());
    work(archives.first().get());
    // The slots may be read only after every helper has ended; the join also makes their writes
    // visible here.
    for (std::thread& helper : helpers)
        helper.join();

    auto texts = std::make_shared<TopicTexts>();
    texts->reserve(topics.size());
    for (std::optional<TopicText>& topic : read) {
        if (topic)
            texts->append(std::move(*topic));
    }
    return texts;
}

// Words are cut at blanks and matched anywhere in the text, so "set" also finds "reset", and they
// need not stand together. A query of blanks alone finds nothing, not every topic.
QList<QPair<QString, QString>> searchTopicTexts(const TopicTexts& topics, const QString& query) {
    const QStringList words = query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    QList<QPair<QString, QString>> found;
    for (const TopicText& t : topics) {
        bool all = true;
        for (const QString& word : words)
            all = all && t.text.contains(word, Qt::CaseInsensitive);
        if (all)
            found.append({t.title, t.path});
    }
    return found;
}

} // namespace platform
