#pragma once

#include "KeywordFilter.h"

#include "Sitemap.h"

#include <QAbstractListModel>
#include <QFutureWatcher>

namespace platform {

class ChmHelpFile;

// The index of a help file as a list, read from the file when first needed and narrowed to the
// keywords that begin with a text. The keywords stay in the file's list: a row is only a number.
// A large index is read off the window's thread; the list fills when it is there.
class HelpIndexModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The object path of a row's first topic, with its "#anchor".
    static constexpr int TopicRole = Qt::UserRole;

    explicit HelpIndexModel(const ChmHelpFile& file, QObject* parent = nullptr);

    // Fills the list with the index: at once when the file has read it, else when a thread has.
    void load();
    // Keeps the keywords that begin with the text, case-blind; all of them for the empty text.
    void setFilter(const QString& text);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    // The list holds the index now.
    void filled();

private:
    void fill();

    const ChmHelpFile& m_file;
    QFutureWatcher<QList<SitemapEntry>>* m_reading = nullptr;
    QString m_filterText;
    const QList<SitemapEntry>* m_entries = nullptr;
    KeywordFilter m_filter;
    KeywordFilter::Rows m_rows;
};

} // namespace platform
