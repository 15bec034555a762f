#include "FakeMessages.h"
#include "SitemapOutline.h"
#include "platform/helpviewer/ChmHelpFile.h"
#include "platform/helpviewer/ChmHelpViewer.h"
#include "platform/helpviewer/HelpBrowser.h"
#include "platform/helpviewer/HelpIndexModel.h"
#include "platform/helpviewer/HelpWindow.h"
#include "platform/helpviewer/TopicsFoundDialog.h"

#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace platform;

namespace {

// Contents and index as the Windows help compiler writes them: every top-level contents entry
// in a list of its own, a heading without a topic, "Keyword" parameters with titled topics, a
// keyword with two pages, "See Also" entries and a child list opened inside its entry's object.
const QString Sitemaps = QStringLiteral(HELP_SITEMAPS);
// Japanese (code page 932): its contents and index write the bytes 0xA2 and 0xA3 as "&cent;" and
// "&pound;".
const QString Japanese = QStringLiteral(HELP_JAPANESE);
// Names its contents and index only in its default window "main"; another window, listed first,
// names other ones, which also come first in the archive.
const QString Windows = QStringLiteral(HELP_WINDOWS);
// Has contents and no index at all.
const QString NoIndex = QStringLiteral(HELP_NOINDEX);
// Keeps its index, and associative links, only in binary form: three levels of keywords.
const QString Book = QStringLiteral(HELP_BOOK);

// "Name(Child,Child) Name" of a model's rows under parent.
QString treeOutline(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex()) {
    QStringList parts;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const QString name = index.data().toString();
        parts.append(model->rowCount(index) == 0
                         ? name
                         : name + QLatin1Char('(') + treeOutline(model, index) + QLatin1Char(')'));
    }
    return parts.join(parent.isValid() ? QStringLiteral(",") : QStringLiteral(" "));
}

QString contentsOutline(const QTreeWidget* tree) {
    return treeOutline(tree->model());
}

// The rows of the index list, from the top, sub-keywords after their keyword.
QStringList listRows(const QListView* list) {
    QStringList rows;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        rows.append(list->model()->index(row, 0).data().toString());
    return rows;
}

// The titles the "Topics Found" dialog lists, from the top.
QStringList shownTitles(const TopicsFoundDialog* dialog) {
    QStringList titles;
    for (int row = 0; row < dialog->topicList()->count(); ++row)
        titles.append(dialog->topicList()->item(row)->text());
    return titles;
}

QTreeWidgetItem* contentsItem(const QTreeWidget* tree, const QString& name) {
    const QList<QTreeWidgetItem*> found =
        tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    return found.value(0);
}

} // namespace

// The help viewer on contents and index files as the Windows help compiler writes them.
class TestCompiledSitemaps : public QObject {
    Q_OBJECT

    // Opens the file's window at its Index tab, with the index read.
    static HelpWindow* indexShown(ChmHelpViewer& viewer, const QString& path) {
        if (!viewer.displayIndex(0, path))
            return nullptr;
        HelpWindow* window = viewer.windows().value(0);
        if (!QTest::qWaitFor([window] { return window->indexModel()->isFilled(); }))
            return nullptr;
        return window;
    }

    // Chooses the index row that shows the text (the first from the top), as a click does.
    static bool chooseRow(HelpWindow* window, const QString& text) {
        const qsizetype row = listRows(window->indexList()).indexOf(text);
        if (row < 0)
            return false;
        const QModelIndex index = window->indexList()->model()->index(int(row), 0);
        window->indexList()->setCurrentIndex(index);
        Q_EMIT window->indexList()->clicked(index);
        return true;
    }

    static QString currentRow(const HelpWindow* window) {
        return window->indexList()->currentIndex().data().toString();
    }

private Q_SLOTS:
    void contentsListsThatFollowEachOtherAreSiblings() {
        QString reason;
        const auto file = ChmHelpFile::open(Sitemaps, &reason);
        QVERIFY2(file, qPrintable(reason));
        QCOMPARE(SitemapOutline(file->contents(), QStringLiteral(" ")),
                 QString::fromUtf8("Start Security(Policy tool,Files) Administration ¢"));
    }

    // Keywords, sub-keywords (one opened inside its keyword's object) and references.
    void theIndexIsATreeOfKeywords() {
        ChmHelpViewer viewer(nullptr, nullptr);
        HelpWindow* window = indexShown(viewer, Sitemaps);
        QVERIFY(window);
        QCOMPARE(treeOutline(window->indexModel()),
                 QString::fromUtf8("administration backup files security(policy,backup) "
                                   "symbols £ €"));
        QCOMPARE(listRows(window->indexList()),
                 (QStringList{"administration", "backup", "files", "security", "policy", "backup",
                              QString::fromUtf8("symbols £ €")}));
        const QModelIndex policy =
            window->indexModel()->index(0, 0, window->indexModel()->index(3, 0));
        QCOMPARE(policy.data(HelpIndexModel::DepthRole).toInt(), 1);
        QCOMPARE(policy.parent().data().toString(), QStringLiteral("security"));
    }

    void aFilterKeepsKeywordsWithTheirSubKeywords_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("a keyword with sub-keywords")
            << "SEC" << QStringList{"security", "policy", "backup"};
        QTest::newRow("sub-keywords are not keywords of their own") << "pol" << QStringList{};
        QTest::newRow("a keyword that is also a sub-keyword") << "back" << QStringList{"backup"};
        QTest::newRow("cleared") << ""
                                 << QStringList{"administration",
                                                "backup",
                                                "files",
                                                "security",
                                                "policy",
                                                "backup",
                                                QString::fromUtf8("symbols £ €")};
    }
    void aFilterKeepsKeywordsWithTheirSubKeywords() {
        QFETCH(QString, filter);
        QFETCH(QStringList, rows);
        ChmHelpViewer viewer(nullptr, nullptr);
        HelpWindow* window = indexShown(viewer, Sitemaps);
        QVERIFY(window);
        QTest::keyClicks(window->indexFilter(), filter);
        QCOMPARE(listRows(window->indexList()), rows);
    }

    void aKeywordWithOneTopicOpensIt() {
        ChmHelpViewer viewer(nullptr, nullptr);
        HelpWindow* window = indexShown(viewer, Sitemaps);
        QVERIFY(window);
        QVERIFY(chooseRow(window, QStringLiteral("administration")));
        QCOMPARE(window->currentTopic(), QStringLiteral("/admin.html"));
        QVERIFY(!window->topicsFound());
    }

    // "policy" names tool.html twice: it has two topics, and the user chooses.
    void aKeywordWithSeveralTopicsLetsTheUserChoose_data() {
        QTest::addColumn<bool>("display");
        QTest::addColumn<QString>("topic");
        QTest::newRow("Display") << true << "/files.html";
        QTest::newRow("Cancel") << false << "/start.html";
    }
    void aKeywordWithSeveralTopicsLetsTheUserChoose() {
        QFETCH(bool, display);
        QFETCH(QString, topic);
        ChmHelpViewer viewer(nullptr, nullptr);
        HelpWindow* window = indexShown(viewer, Sitemaps);
        QVERIFY(window);
        QVERIFY(chooseRow(window, QStringLiteral("policy")));
        TopicsFoundDialog* dialog = window->topicsFound();
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Topics Found"));
        QCOMPARE(shownTitles(dialog),
                 (QStringList{"Security Policy Tool", "Security Configuration Files"}));
        QCOMPARE(window->currentTopic(), QStringLiteral("/start.html"));
        dialog->topicList()->setCurrentRow(1);
        if (display)
            dialog->displayButton()->click();
        else
            dialog->reject();
        QCOMPARE(window->currentTopic(), topic);
        QTRY_VERIFY(!window->topicsFound());
    }

    // A "See Also" entry makes the keyword it names the current row and opens nothing; one that
    // names itself (with a stray topic) does nothing at all.
    void seeAlsoEntries_data() {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("filterAfter");
        QTest::newRow("names another keyword") << ""
                                               << "files"
                                               << "security"
                                               << "";
        QTest::newRow("names a keyword the filter hides") << "fi"
                                                          << "files"
                                                          << "security"
                                                          << "";
        QTest::newRow("a sub-keyword names a keyword of its own text") << "sec"
                                                                       << "backup"
                                                                       << "backup"
                                                                       << "";
        QTest::newRow("names itself") << "sec"
                                      << "security"
                                      << "security"
                                      << "sec";
    }
    void seeAlsoEntries() {
        QFETCH(QString, filter);
        QFETCH(QString, chosen);
        QFETCH(QString, current);
        QFETCH(QString, filterAfter);
        ChmHelpViewer viewer(nullptr, nullptr);
        HelpWindow* window = indexShown(viewer, Sitemaps);
        QVERIFY(window);
        window->setIndexFilter(filter);
        const QStringList rows = listRows(window->indexList());
        // The sub-keyword "backup" comes after its keyword "security".
        const qsizetype row =
            chosen == QLatin1String("backup") ? rows.lastIndexOf(chosen) : rows.indexOf(chosen);
        QVERIFY(row >= 0);
        const QModelIndex index = window->indexList()->model()->index(int(row), 0);
        window->indexList()->setCurrentIndex(index);
        Q_EMIT window->indexList()->clicked(index);
        QCOMPARE(currentRow(window), current);
        QCOMPARE(window->indexFilter()->text(), filterAfter);
        if (chosen == QLatin1String("backup"))
            QCOMPARE(window->indexList()->currentIndex().row(), 1); // the top-level "backup"
        QCOMPARE(window->currentTopic(), QStringLiteral("/start.html"));
        QVERIFY(!window->topicsFound());
    }

    // The help class's lookups show the same choice when they find several topics.
    void lookupsFindingSeveralTopicsLetTheUserChoose_data() {
        QTest::addColumn<bool>("associative");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("first");
        // A keyword's topics in the entry's order, titled by it; associative links in the
        // order of the file's pages, titled by the pages.
        QTest::newRow("keyword") << false << "nothing;POLICY"
                                 << QStringList{"Security Policy Tool",
                                                "Security Configuration Files"}
                                 << "/tool.html";
        QTest::newRow("associative link")
            << true << "SecurityLinks" << QStringList{"Configuration Files", "Policy Tool"}
            << "/files.html";
    }
    void lookupsFindingSeveralTopicsLetTheUserChoose() {
        QFETCH(bool, associative);
        QFETCH(QString, names);
        QFETCH(QStringList, titles);
        QFETCH(QString, first);
        FakeMessages messages;
        ChmHelpViewer viewer(&messages, nullptr);
        HelpLinkLookup lookup;
        lookup.keywords = names;
        const HelpWindowHandle handle = associative
                                            ? viewer.associativeLinkLookup(0, Sitemaps, lookup)
                                            : viewer.keywordLookup(0, Sitemaps, lookup);
        QVERIFY(handle);
        HelpWindow* window = viewer.windows().value(0);
        QVERIFY(window);
        TopicsFoundDialog* dialog = window->topicsFound();
        QVERIFY(dialog);
        QCOMPARE(shownTitles(dialog), titles);
        dialog->topicList()->setCurrentRow(0);
        dialog->displayButton()->click();
        QCOMPARE(window->currentTopic(), first);
        QVERIFY(messages.shown.isEmpty());

        // One topic opens at once.
        lookup.keywords = QStringLiteral("administration");
        QVERIFY(viewer.keywordLookup(0, Sitemaps, lookup));
        QCOMPARE(window->currentTopic(), QStringLiteral("/admin.html"));
        QTRY_VERIFY(!window->topicsFound());
    }

    void aHeadingWithoutATopicOnlyOpensAndCloses() {
        ChmHelpViewer viewer(nullptr, nullptr);
        QVERIFY(viewer.displayTopic(0, Sitemaps, QStringLiteral("admin.html")));
        HelpWindow* window = viewer.windows()[0];
        QTreeWidgetItem* security =
            contentsItem(window->contentsTree(), QStringLiteral("Security"));
        QVERIFY(security);
        QVERIFY(security->isExpanded());
        Q_EMIT window->contentsTree()->itemClicked(security, 0);
        QVERIFY(!security->isExpanded());
        QCOMPARE(window->currentTopic(), QStringLiteral("/admin.html"));
        Q_EMIT window->contentsTree()->itemClicked(security, 0);
        QVERIFY(security->isExpanded());
        QCOMPARE(window->currentTopic(), QStringLiteral("/admin.html"));
    }

    // Whichever way a topic shows, its contents entry becomes the current one, its heading
    // opened; a page without an entry leaves the contents as they are.
    void theContentsFollowTheTopicShown() {
        ChmHelpViewer viewer(nullptr, nullptr);
        QVERIFY(viewer.openHelpFile(Sitemaps));
        HelpWindow* window = viewer.windows()[0];
        QTreeWidget* tree = window->contentsTree();
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Start"));
        QTreeWidgetItem* security = contentsItem(tree, QStringLiteral("Security"));
        security->setExpanded(false);

        // A lookup.
        HelpLinkLookup lookup;
        lookup.keywords = QStringLiteral("administration");
        QVERIFY(viewer.keywordLookup(0, Sitemaps, lookup));
        QCOMPARE(tree->currentItem()->text(0), QString::fromUtf8("Administration ¢"));
        // The index, into a closed heading.
        window->showTab(HelpWindow::Tab::Index);
        QTRY_VERIFY(window->indexModel()->isFilled());
        window->setIndexFilter(QStringLiteral("sec")); // the lookup left "administration" there
        QVERIFY(chooseRow(window, QStringLiteral("policy")));
        window->topicsFound()->topicList()->setCurrentRow(1);
        window->topicsFound()->displayButton()->click();
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Files"));
        QVERIFY(security->isExpanded());
        // A page no entry names.
        window->showTopic(QStringLiteral("/backup.html"));
        QCOMPARE(tree->currentItem()->text(0), QStringLiteral("Files"));
        // Back.
        window->browser()->backward();
        QCOMPARE(window->currentTopic(), QStringLiteral("/files.html"));
        window->browser()->backward();
        QCOMPARE(window->currentTopic(), QStringLiteral("/admin.html"));
        QCOMPARE(tree->currentItem()->text(0), QString::fromUtf8("Administration ¢"));
    }

    // The bytes 0xA2 and 0xA3 of code page 932 are the halfwidth corner brackets.
    void referencesAreBytesOfTheFilesCodePage() {
        QString reason;
        const auto file = ChmHelpFile::open(Japanese, &reason);
        QVERIFY2(file, qPrintable(reason));
        QCOMPARE(file->codePage(), 932);
        QCOMPARE(SitemapOutline(file->contents(), QStringLiteral(" ")),
                 QString::fromUtf8("｢はじめに｣"));
        QCOMPARE(SitemapOutline(file->index(), QStringLiteral(" ")), QString::fromUtf8("｢じ｣"));
        QCOMPARE(file->keywordTopics(QString::fromUtf8("｢じ｣")),
                 (QList<HelpTopic>{{QString::fromUtf8("｢はじめに｣"), "/start.html"}}));
    }

    void theDefaultWindowNamesTheContentsAndIndex() {
        ChmHelpViewer viewer(nullptr, nullptr);
        HelpWindow* window = indexShown(viewer, Windows);
        QVERIFY(window);
        QCOMPARE(contentsOutline(window->contentsTree()),
                 QStringLiteral("Window start Window other"));
        QCOMPARE(treeOutline(window->indexModel()), QStringLiteral("window keyword"));
    }

    void anIndexKeptOnlyInBinaryForm() {
        FakeMessages messages;
        ChmHelpViewer viewer(&messages, nullptr);
        HelpWindow* window = indexShown(viewer, Book);
        QVERIFY(window);
        QCOMPARE(treeOutline(window->indexModel()),
                 QStringLiteral("backup settings(files(backup)) start"));
        QCOMPARE(listRows(window->indexList()),
                 (QStringList{"backup", "settings", "files", "backup", "start"}));

        // Titles come from the file's topic table.
        QVERIFY(chooseRow(window, QStringLiteral("files")));
        QVERIFY(window->topicsFound());
        QCOMPARE(shownTitles(window->topicsFound()), (QStringList{"Settings", "Backup"}));
        window->topicsFound()->reject();
        QTRY_VERIFY(!window->topicsFound());
        // The keyword with sub-keywords names itself.
        QVERIFY(chooseRow(window, QStringLiteral("settings")));
        QCOMPARE(window->currentTopic(), QStringLiteral("/intro.html"));
        QVERIFY(!window->topicsFound());

        // The class's lookups find keywords at any level, and names only the compiler gathered.
        HelpLinkLookup lookup;
        lookup.keywords = QStringLiteral("backup");
        QVERIFY(viewer.keywordLookup(0, Book, lookup));
        QCOMPARE(window->currentTopic(), QStringLiteral("/backup.html"));
        lookup.keywords = QStringLiteral("FILES");
        QVERIFY(viewer.keywordLookup(0, Book, lookup));
        QVERIFY(window->topicsFound());
        window->topicsFound()->reject();
        lookup.keywords = QStringLiteral("BookLinks");
        QVERIFY(viewer.associativeLinkLookup(0, Book, lookup));
        QVERIFY(window->topicsFound());
        window->topicsFound()->displayButton()->click();
        QCOMPARE(window->currentTopic(), QStringLiteral("/settings.html"));
        QVERIFY(messages.shown.isEmpty());
    }

    // No index named, none in the archive, none in binary form: no Index tab.
    void aFileWithoutAnIndexHasNoIndexTab() {
        FakeMessages messages;
        ChmHelpViewer viewer(&messages, nullptr);
        QVERIFY(viewer.displayIndex(0, NoIndex));
        HelpWindow* window = viewer.windows()[0];
        QVERIFY(!window->file().hasIndex());
        const auto* tabs = window->findChild<QTabWidget*>();
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 2);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Contents"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Search"));
        QCOMPARE(window->currentTab(), HelpWindow::Tab::Contents);
        QVERIFY(viewer.displaySearch(0, NoIndex, HelpSearchQuery()));
        QCOMPARE(window->currentTab(), HelpWindow::Tab::Search);
        QVERIFY(messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestCompiledSitemaps)
#include "tst_compiledsitemaps.moc"
