#include "HelpWindow.h"

#include "ChmHelpFile.h"
#include "HelpBrowser.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace platform {

namespace {

constexpr int TopicRole = Qt::UserRole;

} // namespace

HelpWindow::HelpWindow(std::unique_ptr<ChmHelpFile> file, Shell* shell, QWidget* parent)
    : QWidget(parent, Qt::Window), m_file(std::move(file)) {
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
    m_index = new QListWidget;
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
    fillIndex();

    connect(m_contents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { showTopic(item->data(0, TopicRole).toString()); });
    connect(m_contents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { showTopic(item->data(0, TopicRole).toString()); });
    const auto openListItem = [this](QListWidgetItem* item) {
        showTopic(item->data(TopicRole).toString());
    };
    connect(m_index, &QListWidget::itemActivated, this, openListItem);
    connect(m_index, &QListWidget::itemClicked, this, openListItem);
    connect(m_results, &QListWidget::itemActivated, this, openListItem);
    connect(m_results, &QListWidget::itemClicked, this, openListItem);
    connect(m_indexFilter, &QLineEdit::textChanged, this, &HelpWindow::setIndexFilter);
    connect(m_indexFilter, &QLineEdit::returnPressed, this, [this] {
        const QListWidgetItem* first = m_index->currentItem();
        if (first && !first->isHidden())
            showTopic(first->data(TopicRole).toString());
    });
    connect(m_searchBox, &QLineEdit::returnPressed, this, &HelpWindow::runSearch);
    connect(searchButton, &QPushButton::clicked, this, &HelpWindow::runSearch);
}

HelpWindow::~HelpWindow() = default;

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

void HelpWindow::fillIndex() {
    for (const SitemapEntry& entry : m_file->index()) {
        auto* item = new QListWidgetItem(entry.name, m_index);
        if (!entry.locals.isEmpty())
            item->setData(TopicRole, m_file->resolveLink(entry.locals.first()));
    }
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
    if (m_indexFilter->text() != text)
        m_indexFilter->setText(text);
    QListWidgetItem* first = nullptr;
    for (int i = 0; i < m_index->count(); ++i) {
        QListWidgetItem* item = m_index->item(i);
        const bool shown = item->text().startsWith(text.trimmed(), Qt::CaseInsensitive);
        item->setHidden(!shown);
        if (shown && !first)
            first = item;
    }
    m_index->setCurrentItem(first);
}

void HelpWindow::runSearch() {
    m_results->clear();
    for (const auto& [title, path] : m_file->search(m_searchBox->text())) {
        auto* item = new QListWidgetItem(title, m_results);
        item->setData(TopicRole, path);
    }
}

} // namespace platform
