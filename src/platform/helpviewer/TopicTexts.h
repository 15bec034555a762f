#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <atomic>
#include <memory>

namespace platform {

class ChmArchive;

// What full-text search and associative links need of a topic.
struct TopicText {
    QString path;
    QString title;
    QString text;
    QStringList associativeNames;
};
using TopicTexts = QList<TopicText>;

// How many threads read so many topics: one for each core but one, which stays with the window,
// and none for only a few topics.
int threadsForTopics(qsizetype topics);

// Reads the topics (object paths in file order) on one thread for each archive, the calling one
// among them: archives of one file, a thread's own each, as the decompressing library cannot
// share one between threads. Topics that cannot be read are left out; the order stays. Stops
// early, with what it has, once cancelled is set. No texts without an archive. The code page is
// the file's, in which a topic without a charset of its own and not in UTF-8 is written.
std::shared_ptr<const TopicTexts> readTopicTexts(const QList<std::shared_ptr<ChmArchive>>& archives,
                                                 const QStringList& topics, int codePage,
                                                 const std::atomic<bool>* cancelled = nullptr);

// The text of one topic's HTML.
TopicText topicText(const QString& path, const QByteArray& html, int codePage);
// Its title alone, as topicText() gives it.
QString topicTitle(const QString& path, const QByteArray& html, int codePage);

// Topics whose text holds every word of the query, case-blind, as (title, path), in file order.
QList<QPair<QString, QString>> searchTopicTexts(const TopicTexts& topics, const QString& query);

} // namespace platform
