#include "HelpWindow.h"

#include "ChmHelpFile.h"
#include "HelpBrowser.h"
#include "HelpIndexModel.h"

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
    m_index->setModel(m_indexModel);
    indexLayout->addWidget(m_indexFilter);
    indexLayout->addWidget(m_index);
    m_tabs->addTab(indexPage, tr("Index"));

    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    auto* searchRow = new QHBoxLayout;
    m_searchBox = new QLineEdit;
    auto* searchButton = new QPushButton(tr("List Topics"));
    searchRow->addWidget(m_searchBox);
    searchRow->addWidget(searchButton);
    m_results = new QListWidget;
    m_results->setUniformItemSizes(true);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(m_results);
    m_tabs->addTab(searchPage, tr("Search"));

    m_browser = new HelpBrowser(*m_file, shell);
    auto* splitter = new QSplitter;
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(splitter);

    addContents(nullptr, m_file->contents());

    connect(m_contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { showTopic(item->data(0, TopicRole).toString()); });
    connect(m_contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { showTopic(item->data(0, TopicRole).toString()); });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == int(Tab::Index))
            m_indexModel->load();
    });
    connect(m_indexModel, &HelpIndexModel::filled, this, [this] {
        if (m_indexFiltered)
            m_index->setCurrentIndex(m_indexModel->index(0));
    });
    connect(m_index, &QListView::activated, this, &HelpWindow::showIndexEntry);
    connect(m_index, &QListView::clicked, this, &HelpWindow::showIndexEntry);
    connect(m_results, &QListWidget::itemActivated, this, &HelpWindow::showSearchResult);
    connect(m_results, &QListWidget::itemClicked, this, &HelpWindow::showSearchResult);
    connect(m_indexFilter, &QLineEdit::textChanged, this, &HelpWindow::setIndexFilter);
    connect(m_indexFilter, &QLineEdit::returnPressed, this, [this] {
        if (m_index->currentIndex().isValid())
            showIndexEntry(m_index->currentIndex());
    });
    connect(m_searchBox, &QLineEdit::returnPressed, this, &HelpWindow::runSearch);
    connect(searchButton, &QPushButton::clicked, this, &HelpWindow::runSearch);
}

HelpWindow::~HelpWindow() {
    m_closing->store(true);
}

void HelpWindow::addContents(QTreeWidgetItem* parent, const QList<SitemapEntry>& entries) {
    for (const SitemapEntry& entry : entries) {
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_contents);
        item->setText(0, entry.name);
        if (!entry.locals.isEmpty())
            item->setData(0, TopicRole, m_file->resolveLink(entry.locals.first()));
        addContents(item, entry.children);
        item->setExpanded(true);
    }
}

void HelpWindow::showIndexEntry(const QModelIndex& entry) {
    showTopic(entry.data(HelpIndexModel::TopicRole).toString());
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
    m_tabs->setCurrentIndex(static_cast<int>(tab));
}

HelpWindow::Tab HelpWindow::currentTab() const {
    return static_cast<Tab>(m_tabs->currentIndex());
}

void HelpWindow::setSearch(const QString& query, bool execute) {
    m_searchBox->setText(query);
    if (execute)
        runSearch();
}

void HelpWindow::setIndexFilter(const QString& text) {
    if (m_indexFilter->text() != text) {
        m_indexFilter->setText(text); // its textChanged comes back here
        return;
    }
    m_indexFiltered = true;
    m_indexModel->setFilter(text.trimmed());
    m_index->setCurrentIndex(m_indexModel->index(0));
}

void HelpWindow::runSearch() {
    const QString query = m_searchBox->text();
    if (m_matching) {
        m_matching->disconnect(this);
        m_matching->deleteLater();
        m_matching = nullptr;
    }
    m_results->clear();
    if (query.split(QLatin1Char(' '), Qt::SkipEmptyParts).isEmpty()) {
        m_searching.reset();
        return;
    }
    m_searching = query;
    auto* searching = new QListWidgetItem(tr("Searching..."), m_results);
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
        if (const std::shared_ptr<const TopicTexts> texts = m_reading->result())
            m_file->keepTopicTexts(texts);
        m_reading->deleteLater();
        m_reading = nullptr;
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
        m_searching.reset();
        showResults(found);
    });
    m_matching->setFuture(QtConcurrent::run(
        [texts = m_file->topicTexts(), query] { return searchTopicTexts(*texts, query); }));
}

void HelpWindow::showResults(const QList<QPair<QString, QString>>& found) {
    m_results->clear();
    for (const auto& [title, path] : found) {
        auto* item = new QListWidgetItem(title, m_results);
        item->setData(TopicRole, path);
    }
}

} // namespace platform
