/*
 * Joins the contents tree, the index, the search and the browser of one help file. Choices in the
 * three tabs lead to showTopic, and the browser's sourceChanged comes back to followTopic, which
 * selects the matching contents entry. A search runs on threads in two steps, reading the topics
 * once and then matching them; future watchers bring the results back to the window's thread.
 * m_reading and m_matching mark the step under way, and m_searching holds the query not yet
 * answered.
 */
#include "HelpWindow.h"

#include "ChmHelpFile.h"
#include "HelpBrowser.h"
#include "HelpIndexList.h"
#include "HelpIndexModel.h"
#include "TopicsFoundDialog.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace platform {

namespace {

// Holds the topic path on contents entries as well as on search results.
constexpr int TopicRole = Qt::UserRole;
constexpr int IndexLayoutBatch = 2000;

} // namespace

HelpWindow::HelpWindow(std::unique_ptr<ChmHelpFile> file, Shell* shell, QWidget* parent)
    : QWidget(parent, Qt::Window), m_file(std::move(file)),
      m_closing(std::make_shared<std::atomic<bool>>(false)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(m_file->title().isEmpty() ? tr("Help") : m_file->title());
    resize(900, 640);

    m_tabs = new QTabWidget;
    m_contents = new QTreeWidget;
    m_contents->setHeaderHidden(true);
    m_tabs->addTab(m_contents, tr("Contents"));

    auto* indexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(indexPage);
    m_indexFilter = new QLineEdit;
    m_indexFilter->setPlaceholderText(tr("Type the keyword to find"));
    m_index = new QListView;
    // Rows of one height, laid out a batch at a time between events: the whole index takes a
    // few turns of the event loop instead of one long one.
    m_index->setUniformItemSizes(true);
    m_index->setLayoutMode(QListView::Batched);
    m_index->setBatchSize(IndexLayoutBatch);
    m_indexModel = new HelpIndexModel(*m_file, m_index);
    // The view sees the flat list, while entries and keywords are looked up in the tree model
    // behind it; treeIndex and listIndex translate between the two.
    m_indexList = new HelpIndexList(m_indexModel, m_index);
    m_index->setModel(m_indexList);
    m_index->setItemDelegate(new IndentedRowDelegate(m_index));
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(m_index);
    // A file without an index shows no Index tab, as the Windows viewer does.
    if (m_file->hasIndex()) {
        // Set in this branch alone: showTab, currentTab and the loading below use it to tell
        // whether there is an Index tab.
        m_indexPage = indexPage;
        m_tabs->addTab(indexPage, tr("Index"));
    } else { // kept unshown, as the keyword lookups still filter it
        indexPage->setParent(this);
        indexPage->hide();
    }

    m_searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(m_searchPage);
    auto* searchRow = new QHBoxLayout;
    m_searchBox = new QLineEdit;
    auto* searchButton = new QPushButton(tr("List Topics"));
    searchRow->addWidget(m_searchBox);
    searchRow->addWidget(searchButton);
    m_results = new QListWidget;
    m_results->setUniformItemSizes(true);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(m_results);
    m_tabs->addTab(m_searchPage, tr("Search"));

    m_browser = new HelpBrowser(*m_file, shell);
    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    addContents(nullptr, m_file->contents());

    connect(m_contents, &QTreeWidget::itemActivated, this, &HelpWindow::showContentsEntry);
    connect(m_contents, &QTreeWidget::itemClicked, this, &HelpWindow::showContentsEntry);
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::followTopic);
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        // The index is read when its tab is first opened, not with the window; later calls of load
        // do nothing.
        if (m_indexPage && m_tabs->currentWidget() == m_indexPage)
            m_indexModel->load();
    });
    connect(m_indexModel, &HelpIndexModel::filled, this, [this] {
        // A filter typed before the index was there had no row to select, so its first match is
        // selected now.
        if (m_indexFiltered)
            m_index->setCurrentIndex(m_indexList->index(0));
    });
    connect(m_index, &QListView::activated, this, &HelpWindow::showIndexEntry);
    connect(m_index, &QListView::clicked, this, &HelpWindow::showIndexEntry);
    connect(m_results, &QListWidget::itemActivated, this, &HelpWindow::showSearchResult);
    connect(m_results, &QListWidget::itemClicked, this, &HelpWindow::showSearchResult);
    connect(m_indexFilter, &QLineEdit::textChanged, this, &HelpWindow::setIndexFilter);
    // Return opens the current row, which is the first match after a change of the filter.
    connect(m_indexFilter, &QLineEdit::returnPressed, this, [this] {
        if (m_index->currentIndex().isValid())
            showIndexEntry(m_index->currentIndex());
    });
    connect(m_searchBox, &QLineEdit::returnPressed, this, &HelpWindow::runSearch);
    connect(searchButton, &QPushButton::clicked, this, &HelpWindow::runSearch);
}

// A thread reading topics may outlast the window. It has its own share in the flag, so it can
// still look at it after the window is gone.
HelpWindow::~HelpWindow() {
    m_closing->store(true);
}

// Adds the entries depth first, in the order in which the tree shows them. A null parent means the
// top level.
void HelpWindow::addContents(QTreeWidgetItem* parent, const QList<SitemapEntry>& entries) {
    for (const SitemapEntry& entry : entries) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_contents);
        item->setText(0, entry.name);
        const QString link =
            entry.locals.isEmpty() ? QString() : m_file->resolveLink(entry.locals.first());
        if (!link.isEmpty()) {
            item->setData(0, TopicRole, link);
            // A topic that several entries name belongs to the first of them.
            const QString page = link.section(QLatin1Char('#'), 0, 0);
            // For "/a.html#part" the first map gets the whole link and the second "/a.html", so a
            // topic reached with an anchor that no entry names still finds the entry of its page.
            if (!m_contentsOfLink.contains(link))
                m_contentsOfLink.insert(link, item);
            if (!m_contentsOfPage.contains(page))
                m_contentsOfPage.insert(page, item);
        }
        addContents(item, entry.children);
        item->setExpanded(true);
    }
}

void HelpWindow::showContentsEntry(QTreeWidgetItem* item) {
    const QString topic = item->data(0, TopicRole).toString();
    // A heading without a topic of its own only opens or closes.
    if (topic.isEmpty())
        item->setExpanded(!item->isExpanded());
    else
        showTopic(topic);
}

void HelpWindow::followTopic(const QUrl& topic) {
    // The browser tells the new topic before its history holds it: the address says which.
    if (topic.scheme() != HelpBrowser::Scheme)
        return;
    const QString page = topic.path();
    const QString link = topic.hasFragment() ? page + QLatin1Char('#') + topic.fragment() : page;
    QTreeWidgetItem* item = m_contentsOfLink.value(link, m_contentsOfPage.value(page));
    // After a click on an entry it is current already. A topic outside the contents leaves the
    // selection as it was.
    if (!item || item == m_contents->currentItem())
        return;
    for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent())
        parent->setExpanded(true);
    // Selecting from code raises neither itemActivated nor itemClicked, so this does not send the
    // browser anywhere again.
    m_contents->setCurrentItem(item);
    m_contents->scrollToItem(item);
}

void HelpWindow::showIndexEntry(const QModelIndex& row) {
    const QModelIndex entryIndex = m_indexList->treeIndex(row);
    const SitemapEntry* entry = m_indexModel->entry(entryIndex);
    if (!entry)
        return;
    // A reference to another keyword goes before any topics of the entry itself.
    if (!entry->seeAlso.isEmpty()) {
        showSeeAlso(entryIndex, entry->seeAlso);
        return;
    }
    const QList<HelpTopic> topics = m_file->topicsOf(*entry);
    // One topic opens at once, several are offered for choice, and with none nothing happens.
    if (topics.size() == 1)
        showTopic(topics.first().path);
    else if (topics.size() > 1)
        chooseTopic(topics);
}

void HelpWindow::showSeeAlso(const QModelIndex& entry, const QString& keyword) {
    bool found = false;
    QModelIndex target = m_indexModel->topLevelKeyword(keyword, &found);
    // An entry that names itself is a keyword with sub-keywords and no topic: nothing to show.
    if (!found || target == entry)
        return;
    if (!target.isValid()) { // the filter hides it
        // Emptying the filter resets the model, which makes the indexes taken before it stale; the
        // target is therefore looked up again. The text box signals its change at once, so the
        // filter is gone when this call returns.
        setIndexFilter(QString());
        target = m_indexModel->topLevelKeyword(keyword, &found);
    }
    const QModelIndex row = m_indexList->listIndex(target);
    m_index->setCurrentIndex(row);
    m_index->scrollTo(row, QAbstractItemView::PositionAtTop);
}

void HelpWindow::chooseTopic(const QList<HelpTopic>& topics) {
    // A list of topics still open from an earlier choice gives way to the new one.
    if (m_topicsFound)
        m_topicsFound->close();
    m_topicsFound = new TopicsFoundDialog(topics, this);
    connect(m_topicsFound, &TopicsFoundDialog::topicChosen, this, &HelpWindow::showTopic);
    // Returns at once; the choice arrives later through topicChosen.
    m_topicsFound->open();
}

void HelpWindow::showSearchResult(const QListWidgetItem* item) {
    // The row that says a search runs leads nowhere.
    if (item->flags() & Qt::ItemIsEnabled)
        showTopic(item->data(TopicRole).toString());
}

void HelpWindow::showTopic(const QString& topicPath) {
    const QString topic = topicPath.isEmpty() ? m_file->defaultTopic() : topicPath;
    m_browser->showTopic(topic);
}

QString HelpWindow::currentTopic() const {
    return m_browser->currentTopic();
}

void HelpWindow::showTab(Tab tab) {
    // Null for the Contents tab, and also for the Index tab of a file without an index, which
    // shows Contents instead.
    QWidget* page = tab == Tab::Search ? m_searchPage : tab == Tab::Index ? m_indexPage : nullptr;
    m_tabs->setCurrentWidget(page ? page : m_contents);
}

HelpWindow::Tab HelpWindow::currentTab() const {
    QWidget* page = m_tabs->currentWidget();
    return page == m_searchPage ? Tab::Search : page == m_indexPage ? Tab::Index : Tab::Contents;
}

void HelpWindow::setSearch(const QString& query, bool execute) {
    m_searchBox->setText(query);
    if (execute)
        runSearch();
}

// The text box and the filter stay in step: new text from code is first written to the box, and
// the call that comes back with equal text does the filtering, so it is done once.
void HelpWindow::setIndexFilter(const QString& text) {
    if (m_indexFilter->text() != text) {
        m_indexFilter->setText(text); // its textChanged comes back here
        return;
    }
    // Remembered for the time when the index is still being read: index(0) below is then invalid,
    // and the handler of filled selects the row instead.
    m_indexFiltered = true;
    m_indexModel->setFilter(text.trimmed());
    m_index->setCurrentIndex(m_indexList->index(0));
}

void HelpWindow::runSearch() {
    const QString query = m_searchBox->text();
    // A running match answers an older query. Its thread cannot be stopped and runs to its end,
    // but with the watcher disconnected its result no longer reaches the list.
    if (m_matching) {
        m_matching->disconnect(this);
        m_matching->deleteLater();
        m_matching = nullptr;
    }
    m_results->clear();
    // A query of nothing but spaces empties the list and drops the waiting query. A reading under
    // way goes on, and its texts are kept for the next search.
    if (query.split(QLatin1Char(' '), Qt::SkipEmptyParts).isEmpty()) {
        m_searching.reset();
        return;
    }
    // Set before the reading starts, as its end matches whatever stands here then: "save" entered
    // while the search for "print" still reads leads to a match for "save".
    m_searching = query;
    auto* searching = new QListWidgetItem(tr("Searching..."), m_results);
    // Without flags the row is not enabled, which is how showSearchResult tells it from a result.
    searching->setFlags(Qt::NoItemFlags);
    if (m_file->topicTexts()) {
        matchTopics(query);
        return;
    }
    // The first search reads the topics; a search started meanwhile waits for the same texts.
    if (m_reading)
        return;
    m_reading = new QFutureWatcher<std::shared_ptr<const TopicTexts>>(this);
    connect(m_reading, &QFutureWatcherBase::finished, this, [this] {
        // A null result is not kept, so topicTexts stays empty and the branch below sees the
        // failure.
        if (const std::shared_ptr<const TopicTexts> texts = m_reading->result())
            m_file->keepTopicTexts(texts);
        m_reading->deleteLater();
        m_reading = nullptr;
        // The query was emptied during the reading, so there is nothing to match.
        if (!m_searching)
            return;
        if (m_file->topicTexts()) {
            matchTopics(*m_searching);
        } else { // the file could not be opened again: nothing found, the next search tries again
            m_searching.reset();
            showResults({});
        }
    });
    const QStringList topics = m_file->topicPaths();
    // The archives, topic paths and code page are gathered here on the window's thread and handed
    // over, so the reading does not reach into the window.
    m_reading->setFuture(
        QtConcurrent::run([archives = m_file->archivesForThreads(threadsForTopics(topics.size())),
                           topics, codePage = m_file->codePage(), closing = m_closing] {
            return readTopicTexts(archives, topics, codePage, closing.get());
        }));
}

void HelpWindow::matchTopics(const QString& query) {
    m_matching = new QFutureWatcher<QList<QPair<QString, QString>>>(this);
    connect(m_matching, &QFutureWatcherBase::finished, this, [this] {
        const QList<QPair<QString, QString>> found = m_matching->result();
        m_matching->deleteLater();
        m_matching = nullptr;
        // The query is answered; cleared before the results replace the row that says a search
        // runs.
        m_searching.reset();
        showResults(found);
    });
    m_matching->setFuture(QtConcurrent::run(
        [texts = m_file->topicTexts(), query] { return searchTopicTexts(*texts, query); }));
}

void HelpWindow::showResults(const QList<QPair<QString, QString>>& found) {
    // Also takes away the row that says a search runs, so a search without matches leaves an empty
    // list.
    m_results->clear();
    for (const auto& [title, path] : found) {
        auto* item = new QListWidgetItem(title, m_results);
        item->setData(TopicRole, path);
    }
}

} // namespace platform
