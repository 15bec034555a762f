#pragma once

#include "HelpTopic.h"
#include "TopicTexts.h"
#include "TopicsFoundDialog.h"

#include <QFutureWatcher>
#include <QHash>
#include <QPointer>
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
class HelpIndexList;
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
    // Shows a tab; a file without an index has no Index tab, and shows its contents instead.
    void showTab(Tab tab);
    Tab currentTab() const;
    // Fills the search box and, when asked to, runs the search.
    void setSearch(const QString& query, bool execute);
    // Narrows the index to the keywords that begin with the text.
    void setIndexFilter(const QString& text);
    // Lets the user choose among several topics in the "Topics Found" dialog; the chosen one shows.
    void chooseTopic(const QList<HelpTopic>& topics);
    // The "Topics Found" dialog open now, or null.
    TopicsFoundDialog* topicsFound() const { return m_topicsFound; }
    // Whether a search is still reading or looking through the topics.
    bool isSearching() const { return m_searching.has_value(); }

    QTreeWidget* contentsTree() const { return m_contents; }
    QLineEdit* indexFilter() const { return m_indexFilter; }
    // The index is read into its model when first needed (its tab shown, a filter set), off this
    // thread; the list shows the model's tree, sub-keywords indented under their keyword.
    QListView* indexList() const { return m_index; }
    HelpIndexModel* indexModel() const { return m_indexModel; }
    QListWidget* searchResults() const { return m_results; }
    HelpBrowser* browser() const { return m_browser; }

private:
    void addContents(QTreeWidgetItem* parent, const QList<SitemapEntry>& entries);
    void showContentsEntry(QTreeWidgetItem* item);
    // Makes the contents entry of the topic shown the current one.
    void followTopic(const QUrl& topic);
    void showIndexEntry(const QModelIndex& row);
    // Makes the top-level keyword that a "See Also" entry names the current row.
    void showSeeAlso(const QModelIndex& entry, const QString& keyword);
    void showSearchResult(const QListWidgetItem* item);
    void runSearch();
    // Looks through the topic texts for the query off this thread.
    void matchTopics(const QString& query);
    void showResults(const QList<QPair<QString, QString>>& found);

    std::unique_ptr<ChmHelpFile> m_file;
    QTabWidget* m_tabs;
    QTreeWidget* m_contents;
    // The first contents entry of each topic, by its path with and without its "#anchor".
    QHash<QString, QTreeWidgetItem*> m_contentsOfLink;
    QHash<QString, QTreeWidgetItem*> m_contentsOfPage;
    // Null when the file has no index.
    QWidget* m_indexPage = nullptr;
    QWidget* m_searchPage;
    QLineEdit* m_indexFilter;
    QListView* m_index;
    HelpIndexModel* m_indexModel;
    HelpIndexList* m_indexList;
    QPointer<TopicsFoundDialog> m_topicsFound;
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
