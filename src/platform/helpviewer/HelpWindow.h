#pragma once

#include <QWidget>
#include <memory>

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {

class ChmHelpFile;
class HelpBrowser;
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

    QTreeWidget* contentsTree() const { return m_contents; }
    QLineEdit* indexFilter() const { return m_indexFilter; }
    QListWidget* indexList() const { return m_index; }
    QListWidget* searchResults() const { return m_results; }
    HelpBrowser* browser() const { return m_browser; }

private:
    void addContents(QTreeWidgetItem* parent, const QList<SitemapEntry>& entries);
    void fillIndex();
    void runSearch();

    std::unique_ptr<ChmHelpFile> m_file;
    QTabWidget* m_tabs;
    QTreeWidget* m_contents;
    QLineEdit* m_indexFilter;
    QListWidget* m_index;
    QLineEdit* m_searchBox;
    QListWidget* m_results;
    HelpBrowser* m_browser;
};

} // namespace platform
