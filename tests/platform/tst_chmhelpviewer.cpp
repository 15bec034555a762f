/*
 * Exercises the compiled-help reader at two levels: ChmHelpFile directly, for parsing and lookups,
 * and ChmHelpViewer with real windows, for topics, tabs, links, searches and pop-ups. FakeMessages
 * records the messages shown and FakeShell the addresses opened, so a refusal or an outside link
 * can be checked without a dialog or a web browser. Index and search results arrive later through
 * the event loop, which is why they are awaited with the QTRY macros. Damaged inputs are made by
 * patching bytes of the good files, and are written into a scratch folder that the tests share.
 */
#include "FakeMessages.h"
#include "FakeShell.h"
#include "SitemapOutline.h"
#include "platform/helpviewer/ChmHelpFile.h"
#include "platform/helpviewer/ChmHelpViewer.h"
#include "platform/helpviewer/HelpBrowser.h"
#include "platform/helpviewer/HelpPopupWindow.h"
#include "platform/helpviewer/HelpWindow.h"

#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPointer>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QThreadPool>
#include <QTreeWidget>
#include <QtEndian>

using namespace platform;

namespace {

// The build has to define HELP_FIXTURE and HELP_CHAPTERS as string literals, because
// QStringLiteral accepts nothing else.
const QString Fixture = QStringLiteral(HELP_FIXTURE);
// 300 generated pages in 30 chapters of ten; chmcmd writes its directory in several listing chunks.
const QString Chapters = QStringLiteral(HELP_CHAPTERS);

// A file that cannot be opened gives an empty array instead of a failure, so a caller that patches
// bytes at set offsets must check for that first.
QByteArray fixtureBytes() {
    QFile file(Fixture);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads column 0 of the root items and does not descend into children.
QStringList topLevelNames(const QTreeWidget* tree) {
    QStringList names;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        names.append(tree->topLevelItem(i)->text(0));
    return names;
}

// The keywords the index list shows, from the top.
QStringList indexNames(const QListView* list) {
    QStringList names;
    // Goes through the view's model rather than the help file, so a filter in force narrows what
    // is returned.
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names.append(list->model()->index(row, 0).data().toString());
    return names;
}

// Returns the rows as they stand, including the "Searching..." line that fills the list while a
// search runs.
QStringList resultTitles(const QListWidget* results) {
    QStringList titles;
    for (int row = 0; row < results->count(); ++row)
        titles.append(results->item(row)->text());
    return titles;
}

} // namespace

// The help viewer on a help file compiled by chmcmd, and on damaged ones.
class TestChmHelpViewer : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;

    // Replaces a file of the same name, so the rows and rounds that reuse one name leave nothing
    // of their predecessor behind. The QFile is closed on return, which flushes the bytes before
    // the caller opens the path. An empty path means the file could not be created.
    QString writeScratch(const QString& name, const QByteArray& bytes) {
        const QString path = m_scratch.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(bytes);
        return path;
    }

private Q_SLOTS:
    // Works on ChmHelpFile without a viewer, so a failure here points at the parsing and not at
    // the windows.
    void helpFileReadsWhatChmcmdWrote() {
        QString reason;
        const auto file = ChmHelpFile::open(Fixture, &reason);
        QVERIFY2(file, qPrintable(reason));
        QCOMPARE(file->title(), QStringLiteral("Fixture Help"));
        QCOMPARE(file->defaultTopic(), QStringLiteral("/welcome.html"));

        QCOMPARE(file->contents().size(), 1);
        QCOMPARE(file->contents()[0].name, QStringLiteral("Welcome"));
        QCOMPARE(file->contents()[0].children.size(), 2);
        QCOMPARE(file->contents()[0].children[0].name, QStringLiteral("Starting & stopping"));
        // Paths in the contents stand as written in the sitemap, without a leading slash, while
        // defaultTopic() and topicForContext() return them with one.
        QCOMPARE(file->contents()[0].children[0].locals,
                 QStringList{QStringLiteral("tools/starting.html")});

        // The outline puts nested keywords in parentheses: "tools, starting" is one keyword below
        // "tools", and its comma is part of the name.
        QCOMPARE(SitemapOutline(file->index(), QStringLiteral(" ")),
                 QStringLiteral("launcher tools(tools, starting) web links"));

        QCOMPARE(file->topicForContext(100), QStringLiteral("/welcome.html"));
        QCOMPARE(file->topicForContext(200), QStringLiteral("/tools/starting.html"));
        // A context number without a topic gives an empty string.
        QCOMPARE(file->topicForContext(300), QString());
        const QList<HelpTopic> starting{{"Starting a tool", "/tools/starting.html"}};
        // Semicolons separate keywords. "nothing" finds no topic and is passed over, and "TOOLS"
        // matches "tools" whatever the case. The comma in the next query does not split it.
        QCOMPARE(file->keywordTopics(QStringLiteral("nothing;TOOLS")), starting);
        QCOMPARE(file->keywordTopics(QStringLiteral("tools, starting")), starting);
        QCOMPARE(file->associativeTopics(QStringLiteral("StartingTools")), starting);
        QCOMPARE(file->search(QStringLiteral("zebra tile")).size(), 1);
        QCOMPARE(file->search(QStringLiteral("zebra tile"))[0].first,
                 QStringLiteral("Starting a tool"));
        QVERIFY(file->search(QStringLiteral("giraffe")).isEmpty());
        QCOMPARE(file->popupText(QStringLiteral("cshelp.txt"), 20),
                 std::optional<QString>(QStringLiteral("The second pop-up,\non two lines.")));
        // An unknown pop-up number gives nullopt, which a caller can tell apart from a text that
        // is empty.
        QCOMPARE(file->popupText(QStringLiteral("cshelp.txt"), 30), std::nullopt);
    }

    void displayTopicOpensTheDefaultTopic() {
        FakeMessages messages;
        FakeShell shell;
        ChmHelpViewer viewer(&messages, &shell);
        QVERIFY(viewer.openHelpFile(Fixture));
        QCOMPARE(viewer.windows().size(), 1);
        HelpWindow* window = viewer.windows()[0];
        QCOMPARE(window->currentTopic(), QStringLiteral("/welcome.html"));
        QVERIFY(window->browser()->toPlainText().contains(
            QStringLiteral("The launcher starts every tool.")));
        QCOMPARE(window->windowTitle(), QStringLiteral("Fixture Help"));
        QCOMPARE(topLevelNames(window->contentsTree()), QStringList{QStringLiteral("Welcome")});
        QCOMPARE(window->contentsTree()->topLevelItem(0)->child(1)->text(0),
                 QStringLiteral("Links"));
        window->showTab(HelpWindow::Tab::Index);
        // Three top-level keywords and the nested "tools, starting" make four rows, so the list
        // shows the index flattened. The rows arrive after the tab is shown, hence the wait.
        QTRY_COMPARE(window->indexList()->model()->rowCount(), 4);

        // Pictures come out of the help file.
        const QVariant picture = window->browser()->loadResource(
            QTextDocument::ImageResource, QUrl(QStringLiteral("chm:/dot.png")));
        // The browser hands out the picture's undecoded bytes; decoding them here shows that they
        // came through whole.
        QCOMPARE(QImage::fromData(picture.toByteArray()).size(), QSize(2, 2));

        // The same file again reuses its window.
        const HelpWindowHandle handle =
            viewer.displayTopic(0, Fixture, QStringLiteral("links.html"));
        // The returned handle is the window's own id. It and the window count together show that
        // the second call navigated the existing window and opened no other.
        QCOMPARE(handle, HelpWindowHandle(window->winId()));
        QCOMPARE(viewer.windows().size(), 1);
        QCOMPARE(window->currentTopic(), QStringLiteral("/links.html"));
        QVERIFY(messages.shown.isEmpty());
    }

    void aDirectoryOfSeveralChunksOpensWhole() {
        QFile raw(Chapters);
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // Guards the premise of this test: with fewer than three listing chunks, the checks below
        // could pass without a long chain ever being followed.
        QVERIFY(raw.readAll().count("PMGL") >= 3);

        FakeMessages messages;
        ChmHelpViewer viewer(&messages, nullptr);
        QVERIFY(viewer.openHelpFile(Chapters));
        HelpWindow* window = viewer.windows()[0];
        QCOMPARE(window->windowTitle(), QStringLiteral("Chapters Help"));
        QCOMPARE(window->currentTopic(), QStringLiteral("/topics/page1.html"));
        QVERIFY(window->browser()->toPlainText().startsWith(QStringLiteral("Topic 1\n")));

        const QTreeWidget* tree = window->contentsTree();
        // 300 pages in chapters of ten make 30 root items, so the last one has index 29.
        QCOMPARE(tree->topLevelItemCount(), 30);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("Chapter 1"));
        const QTreeWidgetItem* last = tree->topLevelItem(29);
        QCOMPARE(last->text(0), QStringLiteral("Chapter 30"));
        // Chapter 30 covers pages 291 to 300, yet its children start at Topic 292: nine items,
        // with Topic 300 at index 8.
        QCOMPARE(last->childCount(), 9);
        QCOMPARE(last->child(0)->text(0), QStringLiteral("Topic 292"));
        QCOMPARE(last->child(8)->text(0), QStringLiteral("Topic 300"));
        QCOMPARE(last->child(8)->childCount(), 1);
        QCOMPARE(last->child(8)->child(0)->text(0), QStringLiteral("Details"));

        // The index is read when its tab is first shown, every keyword in file order.
        QCOMPARE(window->indexList()->model()->rowCount(), 0);
        window->showTab(HelpWindow::Tab::Index);
        // Two keywords for each page make 600 rows in numeric order. A list sorted as text would
        // put "keyword 10" before "keyword 2" and fail the comparison.
        QStringList keywords;
        for (int page = 1; page <= 300; ++page)
            keywords << QStringLiteral("keyword %1").arg(page)
                     << QStringLiteral("keyword %1, details").arg(page);
        QTRY_COMPARE(indexNames(window->indexList()), keywords);

        // Every page can be reached.
        for (int page = 1; page <= 300; ++page) {
            const QString topic = QStringLiteral("/topics/page%1.html").arg(page);
            // The name goes in without its slash and must come back with it. Asking for all 300
            // pages reaches names from different listing chunks, so a chunk that was skipped would
            // show up as a page not found.
            QCOMPARE(window->file().resolveTopic(topic.mid(1)), topic);
        }
        QVERIFY(messages.shown.isEmpty());
    }

    // The pages link "../help.css" without a type; it makes the first heading green.
    void anUntypedStyleSheetLinkIsApplied() {
        ChmHelpViewer viewer(nullptr, nullptr);
        QVERIFY(viewer.displayTopic(0, Chapters, QStringLiteral("topics/page7.html")));
        const QTextDocument* page = viewer.windows()[0]->browser()->document();
        QCOMPARE(page->begin().text(), QStringLiteral("Topic 7"));
        QTextCursor heading(page->begin());
        // charFormat() describes the character before the cursor, so stepping over the first
        // letter makes it report the format of the heading's "T".
        heading.movePosition(QTextCursor::NextCharacter);
        QCOMPARE(heading.charFormat().foreground().color(), QColor(QStringLiteral("#008000")));
    }

    // "Details" in the contents and "keyword 300, details" in the index lead to
    // "page300.html#details", below the first screen of a small window.
    void contentsAndIndexEntriesLandOnTheirAnchor() {
        ChmHelpViewer viewer(nullptr, nullptr);
        QVERIFY(viewer.openHelpFile(Chapters));
        HelpWindow* window = viewer.windows()[0];
        // The window has to be too small for the page. If the whole page fitted, there would be
        // nothing to scroll and the scroll bar would stay at 0 even when the anchor was found.
        window->resize(320, 140);
        HelpBrowser* browser = window->browser();

        // Chapter 30, then Topic 300, then its single child "Details".
        QTreeWidgetItem* details = window->contentsTree()->topLevelItem(29)->child(8)->child(0);
        // Emitting the signal runs the window's handler directly, without depending on where the
        // item is drawn or whether it is expanded.
        Q_EMIT window->contentsTree()->itemClicked(details, 0);
        QCOMPARE(browser->currentTopic(), QStringLiteral("/topics/page300.html"));
        // The anchor is kept in source(), while currentTopic() gives the page without it.
        QCOMPARE(browser->source().fragment(), QStringLiteral("details"));
        QVERIFY(browser->verticalScrollBar()->value() > 0);

        // Going back to the top of another page clears the state left by the contents entry.
        // Otherwise the checks on the index entry below could pass on the earlier landing.
        browser->showTopic(QStringLiteral("/topics/page1.html"));
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
        QLineEdit* filter = window->indexFilter();
        QTest::keyClicks(filter, QStringLiteral("keyword 300"));
        QTRY_COMPARE(indexNames(window->indexList()),
                     (QStringList{"keyword 300", "keyword 300, details"}));
        // Row 1 is the entry with the anchor; row 0 would open the same page at its top. Return in
        // the filter box opens the list's current row.
        window->indexList()->setCurrentIndex(window->indexList()->model()->index(1, 0));
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(browser->currentTopic(), QStringLiteral("/topics/page300.html"));
        QCOMPARE(browser->source().fragment(), QStringLiteral("details"));
        QVERIFY(browser->verticalScrollBar()->value() > 0);
    }

    // Follows one link of each kind in turn. The order matters, because relative links are
    // resolved against the page shown at that moment.
    void linksStayInsideOrGoToTheBrowser() {
        FakeMessages messages;
        FakeShell shell;
        ChmHelpViewer viewer(&messages, &shell);
        QVERIFY(viewer.displayTopic(0, Fixture, QStringLiteral("links.html")));
        HelpBrowser* browser = viewer.windows()[0]->browser();
        Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("https://example.org/page")));
        Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        // A list of exactly one address shows that the web link went to the shell and the file:
        // link did not. The next check shows that neither moved the browser off its page.
        QCOMPARE(shell.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/page"))});
        QCOMPARE(browser->currentTopic(), QStringLiteral("/links.html"));
        Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("tools/starting.html")));
        QCOMPARE(browser->currentTopic(), QStringLiteral("/tools/starting.html"));
        // Resolved against /tools/starting.html, so ".." leaves the tools folder and leads to
        // /welcome.html.
        Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("../welcome.html")));
        QCOMPARE(browser->currentTopic(), QStringLiteral("/welcome.html"));
    }

    void tabsAndSearch() {
        FakeMessages messages;
        ChmHelpViewer viewer(&messages, nullptr);
        // The ">main" suffix is not taken as part of the file name. The later calls leave it out
        // and still act on this same window, so both spellings lead to one file.
        QVERIFY(viewer.displayIndex(0, Fixture + QStringLiteral(">main")));
        HelpWindow* window = viewer.windows()[0];
        QCOMPARE(window->currentTab(), HelpWindow::Tab::Index);
        QCOMPARE(window->currentTopic(), QStringLiteral("/welcome.html"));
        QVERIFY(viewer.displayContents(0, Fixture));
        QCOMPARE(window->currentTab(), HelpWindow::Tab::Contents);
        HelpSearchQuery query;
        query.searchQuery = QStringLiteral("zebra");
        // Asks for the query to be run at once, not merely placed in the search tab.
        query.execute = true;
        QVERIFY(viewer.displaySearch(0, Fixture, query));
        QCOMPARE(window->currentTab(), HelpWindow::Tab::Search);
        QTRY_VERIFY(!window->isSearching());
        QCOMPARE(resultTitles(window->searchResults()), QStringList{"Starting a tool"});
        window->setIndexFilter(QStringLiteral("tools"));
        QCOMPARE(window->indexFilter()->text(), QStringLiteral("tools"));
        // Setting a filter also makes the first match current. The wait covers an index that is
        // still being read.
        QTRY_COMPARE(window->indexList()->currentIndex().data().toString(),
                     QStringLiteral("tools"));
        QCOMPARE(indexNames(window->indexList()),
                 (QStringList{QStringLiteral("tools"), QStringLiteral("tools, starting")}));
        // An empty filter brings back the four keywords. No wait is needed, because the index has
        // been read by now.
        window->setIndexFilter(QString());
        QCOMPARE(indexNames(window->indexList()).size(), 4);
    }

    // A filter typed before the index was read narrows it once it is there.
    void aFilterReadsTheIndex() {
        ChmHelpViewer viewer(nullptr, nullptr);
        QVERIFY(viewer.openHelpFile(Chapters));
        HelpWindow* window = viewer.windows()[0];
        // The index tab was not shown here, so typing alone has to start the reading. The capitals
        // check that the filter ignores case.
        QTest::keyClicks(window->indexFilter(), QStringLiteral("KEYWORD 30"));
        // "keyword 30" also begins "keyword 300", so two pages with two keywords each are left of
        // the 600.
        QTRY_COMPARE(indexNames(window->indexList()),
                     (QStringList{"keyword 30", "keyword 30, details", "keyword 300",
                                  "keyword 300, details"}));
        QCOMPARE(window->indexList()->currentIndex().row(), 0);
        // With no row chosen by hand, Return opens the first match, page 30.
        QTest::keyClick(window->indexFilter(), Qt::Key_Return);
        QCOMPARE(window->currentTopic(), QStringLiteral("/topics/page30.html"));
    }

    // The first search reads the topics off the window's thread and says so meanwhile; a search
    // started before it ends takes its place.
    void aNewSearchReplacesTheRunningOne() {
        ChmHelpViewer viewer(nullptr, nullptr);
        QVERIFY(viewer.openHelpFile(Chapters));
        HelpWindow* window = viewer.windows()[0];
        window->setSearch(QStringLiteral("chapter 30"), true);
        QVERIFY(window->isSearching());
        // The notice is an ordinary row of the results list, so it has to be gone once the search
        // ends.
        QCOMPARE(resultTitles(window->searchResults()), QStringList{"Searching..."});
        window->setSearch(QStringLiteral("topic 300"), true);
        QTRY_VERIFY(!window->isSearching());
        // "chapter 30" would have listed 13 titles. A single "Topic 300" shows that the first
        // query's results neither replaced the second's nor were added to them.
        QCOMPARE(resultTitles(window->searchResults()), QStringList{"Topic 300"});
        Q_EMIT window->searchResults()->itemClicked(window->searchResults()->item(0));
        QCOMPARE(window->currentTopic(), QStringLiteral("/topics/page300.html"));

        // Later searches answer from the texts read: every word, anywhere in the text, in the
        // order of the file's directory.
        window->setSearch(QStringLiteral("chapter 30"), true);
        QTRY_VERIFY(!window->isSearching());
        // Words match inside longer ones: pages 130 and 230 belong to chapters 13 and 23 but
        // contain "30" in their numbers. Pages 291 to 300 belong to chapter 30, and page 30 has
        // the number itself. The directory is sorted as text, so page299 comes before page30, and
        // page30.html before page300.html because "." sorts below "0".
        QStringList pages{"Topic 130", "Topic 230"};
        for (int page = 291; page <= 299; ++page)
            pages.append(QStringLiteral("Topic %1").arg(page));
        pages << QStringLiteral("Topic 30") << QStringLiteral("Topic 300");
        QCOMPARE(resultTitles(window->searchResults()), pages);
    }

    // A window closed while its first search runs, and its index is read, goes at once; what the
    // threads bring afterwards touches nothing.
    void aWindowClosesDuringItsSearch() {
        ChmHelpViewer viewer(nullptr, nullptr);
        QVERIFY(viewer.openHelpFile(Chapters));
        // QPointer turns null when the window is destroyed, which is how the deletion is observed
        // below.
        QPointer<HelpWindow> window = viewer.windows()[0];
        window->showTab(HelpWindow::Tab::Index);
        window->setSearch(QStringLiteral("topic"), true);
        QVERIFY(window->isSearching());
        window->close();
        // Deferred deletions wait for control to return to the event loop, which does not happen
        // inside a test function, so they are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        // The order matters: first the pool's threads finish, then the events they posted are
        // handled, with the window already gone. Handling events first could miss a result that
        // was posted late.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QVERIFY(viewer.windows().isEmpty());
    }

    void keywordAndContextLookups() {
        FakeMessages messages;
        ChmHelpViewer viewer(&messages, nullptr);
        HelpLinkLookup lookup;
        lookup.keywords = QStringLiteral("web links");
        QVERIFY(viewer.keywordLookup(0, Fixture, lookup));
        HelpWindow* window = viewer.windows()[0];
        QCOMPARE(window->currentTopic(), QStringLiteral("/links.html"));

        QVERIFY(viewer.helpContext(0, Fixture, 200));
        QCOMPARE(window->currentTopic(), QStringLiteral("/tools/starting.html"));
        // A context number without a topic returns 0, and the last check of this test shows that
        // it raises no message either.
        QCOMPARE(viewer.helpContext(0, Fixture, 999), 0);

        lookup.keywords = QStringLiteral("StartingTools");
        QVERIFY(viewer.associativeLinkLookup(0, Fixture, lookup));
        QCOMPARE(window->currentTopic(), QStringLiteral("/tools/starting.html"));
        QVERIFY(messages.shown.isEmpty());
    }

    void aMissShowsTheDefaultTopicOrTheMessage() {
        FakeMessages messages;
        ChmHelpViewer viewer(&messages, nullptr);
        HelpLinkLookup lookup;
        lookup.keywords = QStringLiteral("giraffe");
        // On a miss, the url given with the lookup is opened in place of a topic.
        lookup.url = QStringLiteral("links.html");
        QVERIFY(viewer.keywordLookup(0, Fixture, lookup));
        QCOMPARE(viewer.windows()[0]->currentTopic(), QStringLiteral("/links.html"));
        // Clears the window opened by the first lookup, so that the count of 0 at the end means
        // the second lookup opened none.
        viewer.closeAll();

        // Without a url to fall back on, the miss shows the caller's text under the caller's title
        // and returns 0.
        lookup.url.reset();
        lookup.msgText = QStringLiteral("No topic found.");
        lookup.msgTitle = QStringLiteral("Lookup");
        QCOMPARE(viewer.associativeLinkLookup(0, Fixture, lookup), 0);
        QCOMPARE(messages.shown.size(), 1);
        QCOMPARE(messages.shown[0].text, QStringLiteral("No topic found."));
        QCOMPARE(messages.shown[0].title, QStringLiteral("Lookup"));
        QCOMPARE(viewer.windows().size(), 0);
    }

    void closeAllClosesTheWindows() {
        FakeMessages messages;
        ChmHelpViewer viewer(&messages, nullptr);
        QVERIFY(viewer.openHelpFile(Fixture));
        QPointer<HelpWindow> window = viewer.windows()[0];
        viewer.closeAll();
        QVERIFY(viewer.windows().isEmpty());
        // The window may be destroyed already or still be waiting for its deferred deletion; both
        // are accepted as long as it is hidden. The viewer's list must drop it at once, or
        // reopening the file would count two.
        QVERIFY(!window || !window->isVisible());
        QVERIFY(viewer.openHelpFile(Fixture));
        QCOMPARE(viewer.windows().size(), 1);
    }

    void textPopups() {
        FakeMessages messages;
        ChmHelpViewer viewer(&messages, nullptr);
        HelpPopup popup;
        popup.idString = 10;
        // The styles stand together in the last field, separated by blanks. Two are named here,
        // and italic is checked to be off because it is not.
        popup.font = QStringLiteral("Tahoma, 9, ascii, Bold Underline");
        // The part after "::" names the text file inside the help file, and idString picks the
        // text in it. A pop-up opens no help window.
        QVERIFY(viewer.displayTextPopup(0, Fixture + QStringLiteral("::/cshelp.txt"), popup));
        QCOMPARE(viewer.popups().size(), 1);
        QCOMPARE(viewer.popups()[0]->text(), QStringLiteral("The first pop-up."));
        QVERIFY(viewer.popups()[0]->font().bold());
        QVERIFY(viewer.popups()[0]->font().underline());
        QVERIFY(!viewer.popups()[0]->font().italic());
        QVERIFY(viewer.windows().isEmpty());

        // With idString 0 and no file, the pop-up shows the text it was given. Plain text format
        // makes "<b>" appear as typed characters instead of turning the text bold.
        popup.idString = 0;
        popup.text = QStringLiteral("<b>own</b> text");
        QVERIFY(viewer.displayTextPopup(0, std::nullopt, popup));
        QCOMPARE(viewer.popups().last()->textFormat(), Qt::PlainText);
        viewer.closeAll();
        QVERIFY(viewer.popups().isEmpty());
    }

    // Each row is a file to be refused and the end of the expected message. An empty reason leaves
    // open which check refuses the file.
    void refusesWhatIsNoHelpFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        const QByteArray good = fixtureBytes();
        // The patches below write at set offsets, which an empty array does not have.
        QVERIFY(!good.isEmpty());

        QTest::newRow("text") << QByteArray("just some text, no help here")
                              << "it is not a compiled help file";
        QTest::newRow("empty") << QByteArray() << "it is not a compiled help file";
        // 0x60 is 96 bytes, which keeps the directory offset stored at 72 to 79. The header can
        // therefore be read, but the place it points to has been cut off.
        QTest::newRow("header only") << good.left(0x60) << "its directory lies outside the file";
        QTest::newRow("truncated") << good.left(good.size() / 2) << "";

        QByteArray directoryOutside = good;
        // Puts the directory at four times the file's length, past any byte it holds.
        qToLittleEndian<quint64>(quint64(good.size()) * 4, directoryOutside.data() + 72);
        QTest::newRow("directory offset")
            << directoryOutside << "its directory lies outside the file";

        QByteArray badBlocks = good;
        // The block count lies 44 bytes into the directory header, whose position is taken from
        // the undamaged file.
        const quint64 dir = qFromLittleEndian<quint64>(good.constData() + 72);
        qToLittleEndian<quint32>(0x7FFFFFFF, badBlocks.data() + dir + 44);
        QTest::newRow("block count") << badBlocks << "its directory header is damaged";

        QByteArray badWindow = good;
        const qsizetype control = good.indexOf("LZXC");
        // indexOf() returns -1 when the signature is absent, and the patches at +12 and +16 would
        // then hit unrelated bytes.
        QVERIFY(control > 0);
        qToLittleEndian<quint32>(0, badWindow.data() + control + 12);
        QTest::newRow("compression window")
            << badWindow << "its compression parameters are damaged";

        QByteArray noResets = good;
        qToLittleEndian<quint32>(0, noResets.data() + control + 16);
        QTest::newRow("windows per reset") << noResets << "its compression parameters are damaged";

        // The chain of listing chunks of a larger file: chunk 0 leads to 1, 1 to 2 and 2 to 3.
        QFile chaptersFile(Chapters);
        QVERIFY(chaptersFile.open(QIODevice::ReadOnly));
        const QByteArray chapters = chaptersFile.readAll();
        // The listing chunks follow the directory header, which is 0x54 = 84 bytes long.
        const quint64 chunks = qFromLittleEndian<quint64>(chapters.constData() + 72) + 0x54;
        // Position of a chunk's link to the next one: chunks are 4096 bytes long with the link at
        // byte 16, so next(1) is chunks + 4112.
        const auto next = [&](int chunk) { return qsizetype(chunks + chunk * 4096 + 16); };
        // Confirms the assumed chunk size and link position before anything is patched. With
        // another layout the rows below would damage arbitrary bytes and test something else.
        QCOMPARE(qFromLittleEndian<qint32>(chapters.constData() + next(1)), 2);
        QByteArray chainCut = chapters;
        // -1 ends the chain, so it stops after chunk 1 and the chunks from 2 on are not reached.
        qToLittleEndian<qint32>(-1, chainCut.data() + next(1));
        QTest::newRow("chain that leaves chunks out")
            << chainCut << "its directory chain is damaged";
        QByteArray chainJoined = chapters;
        // Chunk 0 now skips 1 and leads to 2, and chunk 1 still leads there as well.
        qToLittleEndian<qint32>(2, chainJoined.data() + next(0));
        QTest::newRow("two chunks leading to one")
            << chainJoined << "its directory chain is damaged";

        QByteArray random(4096, Qt::Uninitialized);
        // A constant seed gives the same bytes on every run. The signature is then put in front,
        // so that the refusal has to come from a check beyond the first four bytes.
        QRandomGenerator generator(7);
        for (char& c : random)
            c = char(generator.bounded(256));
        random.replace(0, 4, "ITSF");
        QTest::newRow("random") << random << "";
    }
    void refusesWhatIsNoHelpFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = writeScratch(QStringLiteral("bad.chm"), bytes);
        FakeMessages messages;
        ChmHelpViewer viewer(&messages, nullptr);
        // A refusal has three signs: a result of 0, no window, and exactly one message that names
        // the path.
        QCOMPARE(viewer.displayTopic(0, path, std::nullopt), 0);
        QVERIFY(viewer.windows().isEmpty());
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.startsWith(QStringLiteral("The help file ") + path +
                                                  QStringLiteral(" cannot be shown: ")));
        if (!reason.isEmpty())
            QVERIFY2(messages.shown[0].text.endsWith(reason + QLatin1Char('.')),
                     qPrintable(messages.shown[0].text));
    }

    void missingFileIsRefused() {
        FakeMessages messages;
        ChmHelpViewer viewer(&messages, nullptr);
        QVERIFY(!viewer.openHelpFile(m_scratch.filePath(QStringLiteral("none.chm"))));
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY(messages.shown[0].text.endsWith(QStringLiteral("it does not exist.")));
    }

    // Whatever a damaged file holds, opening it and reading every object ends without a crash.
    void damagedFilesNeverCrash() {
        const QByteArray good = fixtureBytes();
        // The constant seed makes a failing round repeatable.
        QRandomGenerator generator(20240611);
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = good;
            // bounded(16) gives 0 to 15, so a round changes 1 to 16 bytes.
            const int changes = 1 + int(generator.bounded(16));
            for (int i = 0; i < changes; ++i) {
                // Odd rounds change bytes within the first 0x400 = 1024, where the header lies,
                // and even rounds change them anywhere in the file. Spread evenly, few changes
                // would hit the header.
                const qsizetype at = round % 2 ? generator.bounded(qsizetype(0x400))
                                               : generator.bounded(bytes.size());
                bytes[at] = char(generator.bounded(256));
            }
            // Every fifth round also cuts the file short, 60 of the 300, and the new length may be
            // 0.
            if (round % 5 == 0)
                bytes.truncate(generator.bounded(bytes.size()));
            const QString path = writeScratch(QStringLiteral("fuzz.chm"), bytes);
            const auto file = ChmHelpFile::open(path, nullptr);
            if (!file)
                continue;
            // Refusing the file is a valid outcome. If it does open, the search reads its topics
            // and the pop-up lookup reads its text file; the results are ignored, since the point
            // is that both calls return.
            file->search(QStringLiteral("tool"));
            file->popupText(QStringLiteral("cshelp.txt"), 10);
        }
    }

    void launcherHelpFilesOpen_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("title");
        QTest::newRow("IT") << "IT"
                            << "Guida di Benchlight";
        QTest::newRow("EN") << "EN"
                            << "Benchlight Help";
        QTest::newRow("ES") << "ES"
                            << "Ayuda de Benchlight";
        QTest::newRow("RO") << "RO"
                            << "Ajutor Benchlight";
    }
    // The four languages share page names, context numbers and the shape of the contents; the
    // title is what differs from row to row.
    void launcherHelpFilesOpen() {
        QFETCH(QString, code);
        QFETCH(QString, title);
        QString reason;
        const auto file = ChmHelpFile::open(QStringLiteral(DEMO_HELP_FOLDER "/Benchlight_") + code +
                                                QStringLiteral(".chm"),
                                            &reason);
        QVERIFY2(file, qPrintable(reason));
        QCOMPARE(file->title(), title);
        QCOMPARE(file->defaultTopic(), QStringLiteral("/index.html"));
        QCOMPARE(file->contents().size(), 1);
        QCOMPARE(file->contents()[0].children.size(), 4);
        QCOMPARE(file->topicForContext(1001), QStringLiteral("/start.html"));
        QCOMPARE(file->topicForContext(1004), QStringLiteral("/updates.html"));
        QVERIFY(file->index().size() >= 5);
        // value(0) gives a default topic when the list is empty, so a name that is not found fails
        // the comparison instead of reading past the end.
        QCOMPARE(file->associativeTopics(QStringLiteral("IDH_LANGUAGE")).value(0).path,
                 QStringLiteral("/language.html"));
    }
};

// The class with Q_OBJECT is declared in this source file, so the moc output has to be included
// after it for the program to link.
QTEST_MAIN(TestChmHelpViewer)
#include "tst_chmhelpviewer.moc"
