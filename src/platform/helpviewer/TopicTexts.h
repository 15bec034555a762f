#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <atomic>
#include <memory>

namespace platform {

// What full-text search and associative links need of a topic.
struct TopicText {
    QString path;
    QString title;
    QString text;
    QStringList associativeNames;
};
using TopicTexts = QList<TopicText>;

// Reads the topics (object paths in file order) of the help file at file, on a thread for each
// core but one, each with an archive of its own: the decompressing library cannot share one
// between threads. Topics that cannot be read are left out; the order stays. Stops early, with
// what it has, once cancelled is set.
std::shared_ptr<const TopicTexts> readTopicTexts(const QString& file, const QStringList& topics,
                                                 const std::atomic<bool>* cancelled = nullptr);

// The text of one topic's HTML.
TopicText topicText(const QString& path, const QByteArray& html);

// Topics whose text holds every word of the query, case-blind, as (title, path), in file order.
QList<QPair<QString, QString>> searchTopicTexts(const TopicTexts& topics, const QString& query);

} // namespace platform
