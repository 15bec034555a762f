#pragma once

#include "TopicTexts.h"

#include <QFutureWatcher>
#include <QWidget>
#include <memory>
#include <optional>

class QLineEdit;
class QListView;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {

class ChmHelpFile;
class HelpBrowser;
class HelpIndexModel;
class Shell;
struct SitemapEntry;

// One help file's window: contents, index and search tabs beside the topic.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    enum class Tab { Contents, Index, Search };

    HelpWindow(std::unique_ptr<ChmHelpFile> file, Shell* shell, QWidget* parent = nullptr);
    ~HelpWindow() override;

    const ChmHelpFile& file() const { return *m_file; }
    // Shows a topic by its object path; the file's default topic when it is empty.
    void showTopic(const QString& topicPath);
    QString currentTopic() const;
    void showTab(Tab tab);
    Tab currentTab() const;
    // Fills the search box and, when asked to, runs the search.
    void setSearch(const QString& query, bool execute);
    // Narrows the index to the keywords that begin with the text.
    void setIndexFilter(const QString& text);
    // Whether a search is still reading or looking through the topics.
    bool isSearching() const { return m_searching.has_value(); }

    QTreeWidget* contentsTree() const { return m_contents; }
    QLineEdit* indexFilter() const { return m_indexFilter; }
    // The index is read into its list when first needed (its tab shown, a filter set), off this
    // thread unless a lookup has read it already.
    QListView* indexList() const { return m_index; }
    QListWidget* searchResults() const { return m_results; }
    HelpBrowser* browser() const { return m_browser; }

private:
    void addContents(QTreeWidgetItem* parent, const QList<SitemapEntry>& entries);
    void showIndexEntry(const QModelIndex& entry);
    void showSearchResult(const QListWidgetItem* item);
    void runSearch();
    // Looks through the topic texts for the query off this thread.
    void matchTopics(const QString& query);
    void showResults(const QList<QPair<QString, QString>>& found);

    std::unique_ptr<ChmHelpFile> m_file;
    QTabWidget* m_tabs;
    QTreeWidget* m_contents;
    QLineEdit* m_indexFilter;
    QListView* m_index;
    HelpIndexModel* m_indexModel;
    // Once a filter is set, the first keyword it leaves is the current one.
    bool m_indexFiltered = false;
    QLineEdit* m_searchBox;
    QListWidget* m_results;
    HelpBrowser* m_browser;

    // The query of the search running now; a new search takes its place.
    std::optional<QString> m_searching;
    // Set when the window goes, so that the threads reading the topics stop early.
    std::shared_ptr<std::atomic<bool>> m_closing;
    QFutureWatcher<std::shared_ptr<const TopicTexts>>* m_reading = nullptr;
    QFutureWatcher<QList<QPair<QString, QString>>>* m_matching = nullptr;
};

} // namespace platform
