/*
 * Builds the tool tree from a small language table in a temporary folder and checks its groups,
 * order, texts and click handling. The fixture writes the table and the launcher path, loads the
 * language and only then creates the nodes, because their texts come from the loaded table. Tools
 * that the tree starts are not run: their ids are collected in a list that the tests compare.
 * Clicks go directly to the tree's handlers, except in the last test, which sends real mouse
 * events.
 */
#include "LauncherSettings.h"
#include "TestServices.h"

#include "localisation/Module_Language.h"
#include "mainwindow/ToolTree.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// A small Italian table: two group captions, a few tool captions and descriptions.
const QByteArray Table = "1419;;;Utilita'\r\n"
                         "1417;;;Geotecnica \r\n"
                         "1400;;;Text that the tree does not use\r\n"
                         "1040;;;Converts coordinates\r\n"
                         "1412;;;QTV\r\n"
                         "1170;;;Plate bearing tests\r\n"
                         "1413;;;Ribbelon 2D\r\n";

// Members are destroyed in reverse order, so the tree goes first, while the list its callback
// appends to and the services still exist.
struct TreeFixture {
    TreeFixture() : tree([this](qint32 id) { executed.append(id); }) {
        QDir(ts.folder.path()).mkpath("Language");
        QFile file(ts.folder.path() + "/Language/Benchlight_IT.csv");
        file.open(QIODevice::WriteOnly);
        file.write(Table);
        file.close();
        // The path names a program in the folder that holds Language, and it has to be set before
        // LoadLanguage runs so that the table just written is the one in reach.
        ts.settings.write(LauncherSettings::App, LauncherSettings::Section, "Path",
                          ts.folder.path() + "/Benchlight.exe");
        Module_Language::LoadLanguage(ts.services, "IT");
        tree.CreateTreview();
    }
    // Walks groups and tools alike and returns nullptr when no node has the key. The const_cast is
    // needed because QTreeWidgetItemIterator takes a non-const tree; nothing is changed through
    // it.
    QTreeWidgetItem* node(const QString& key) const {
        for (QTreeWidgetItemIterator it(const_cast<ToolTree*>(&tree)); *it; ++it)
            if (ToolTree::NodeKey(*it) == key)
                return *it;
        return nullptr;
    }
    int nodeCount() const {
        int count = 0;
        for (QTreeWidgetItemIterator it(const_cast<ToolTree*>(&tree)); *it; ++it)
            ++count;
        return count;
    }

    TestServices ts;
    QList<qint32> executed;
    ToolTree tree;
};

} // namespace

class TestToolTree : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void groupsInRibbonOrder() {
        TreeFixture fixture;
        const QStringList keys{"ID_GROUP_UTILITY", "ID_GROUP_GEOTECNICA", "ID_GROUP_GEOMECCANICA",
                               "ID_GROUP_IDROLOGIA_IDRAULICA", "ID_GROUP_STRUTTURE"};
        // Only the first two texts have a row in the table. "Geotecnica " is stored there with a
        // trailing blank and is expected without it; the other three groups have no row and show a
        // built-in name.
        const QStringList texts{"Utilita'", "Geotecnica", "Geomeccanica", "Idrologia Idraulica",
                                "Strutture"};
        QCOMPARE(fixture.tree.topLevelItemCount(), 5);
        for (int i = 0; i < 5; ++i) {
            QTreeWidgetItem* group = fixture.tree.topLevelItem(i);
            QCOMPARE(ToolTree::NodeKey(group), keys[i]);
            QCOMPARE(group->text(0), texts[i]);
            QVERIFY(group->isExpanded());
        }
        QVERIFY(fixture.tree.topLevelItem(0)->font(0).bold());
    }

    void toolsUnderTheirGroups_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("tools");
        QTest::newRow("utility") << "ID_GROUP_UTILITY" << QStringList{"1400"};
        QTest::newRow("geotecnica")
            << "ID_GROUP_GEOTECNICA" << QStringList{"1412", "1401", "1403", "1407", "1408",
                                                    "1405", "1411", "1402", "1404", "1409"};
        QTest::newRow("geomeccanica") << "ID_GROUP_GEOMECCANICA" << QStringList{"1410"};
        QTest::newRow("idrologia") << "ID_GROUP_IDROLOGIA_IDRAULICA" << QStringList{"1416", "1423"};
        QTest::newRow("strutture") << "ID_GROUP_STRUTTURE" << QStringList{"1413", "1420", "1426"};
    }
    void toolsUnderTheirGroups() {
        QFETCH(QString, group);
        QFETCH(QStringList, tools);
        TreeFixture fixture;
        QTreeWidgetItem* groupNode = fixture.node(group);
        QVERIFY(groupNode);
        // The keys are gathered in child order and compared as a list, so a tool that is missing,
        // added or moved makes the row fail.
        QStringList keys;
        for (int i = 0; i < groupNode->childCount(); ++i)
            keys.append(ToolTree::NodeKey(groupNode->child(i)));
        QCOMPARE(keys, tools);
    }

    void toolTextsAndDescriptions_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("description");
        // Row 1400 of the table holds another text, which must not replace the fixed name. The
        // description comes from a row with a different number: 1040 for tool 1400, and 1170 for
        // tool 1412.
        QTest::newRow("Mirtanel keeps its fixed name") << "1400"
                                                       << "Mirtanel"
                                                       << "Converts coordinates";
        QTest::newRow("caption from the table") << "1412"
                                                << "QTV"
                                                << "Plate bearing tests";
        // The table has no row 1401, and the node then shows an empty text rather than its key or
        // a placeholder.
        QTest::newRow("missing texts stay empty") << "1401"
                                                  << ""
                                                  << "";
        QTest::newRow("no description in the table") << "1413"
                                                     << "Ribbelon 2D"
                                                     << "";
    }
    void toolTextsAndDescriptions() {
        QFETCH(QString, key);
        QFETCH(QString, text);
        QFETCH(QString, description);
        TreeFixture fixture;
        QTreeWidgetItem* node = fixture.node(key);
        QVERIFY(node);
        QCOMPARE(node->text(0), text);
        QCOMPARE(node->toolTip(0), description);
    }

    void aSecondBuildReplacesTheNodes() {
        TreeFixture fixture;
        // 5 groups plus 1 + 10 + 1 + 2 + 3 tools make 22 nodes. A rebuild that added to the old
        // nodes would give 44.
        QCOMPARE(fixture.nodeCount(), 22);
        fixture.tree.CreateTreview();
        QCOMPARE(fixture.nodeCount(), 22);
    }

    void theTreeStaysHidden() {
        TreeFixture fixture;
        QVERIFY(fixture.tree.isHidden());
    }

    void doubleClickExecutesTheClickedTool() {
        TreeFixture fixture;
        // The double click carries no node of its own: it acts on the node remembered from the
        // last click, so the two calls must come in this order.
        fixture.tree.TreeView_NodeClick(fixture.node("1412"));
        fixture.tree.TreeView_DblClick();
        QCOMPARE(fixture.executed, QList<qint32>{1412});
    }

    void doubleClickOnAGroupOrNothingDoesNothing() {
        TreeFixture fixture;
        // The first double click comes before any node was clicked, the second after a click on a
        // group, whose key is not a tool number. Neither may reach the callback.
        fixture.tree.TreeView_DblClick();
        fixture.tree.TreeView_NodeClick(fixture.node("ID_GROUP_STRUTTURE"));
        fixture.tree.TreeView_DblClick();
        QVERIFY(fixture.executed.isEmpty());
    }

    void aRebuildForgetsTheClickedNode() {
        TreeFixture fixture;
        fixture.tree.TreeView_NodeClick(fixture.node("1410"));
        fixture.tree.CreateTreview();
        // The rebuild replaces the nodes, so a remembered pointer would refer to a node that is
        // gone; it has to be null before the next double click.
        QVERIFY(!fixture.tree.SelectedNode());
        fixture.tree.TreeView_DblClick();
        QVERIFY(fixture.executed.isEmpty());
    }

    void theMouseReachesTheHandlers() {
        TreeFixture fixture;
        // The tree starts hidden, and the item's position can be relied on only once the widget is
        // shown and laid out.
        fixture.tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fixture.tree));
        QTreeWidgetItem* node = fixture.node("1410");
        fixture.tree.scrollToItem(node);
        // visualItemRect gives viewport coordinates, and the viewport is the widget that receives
        // the mouse events, so the point is used there without conversion. Scrolling comes first
        // because it moves the item.
        const QPoint centre = fixture.tree.visualItemRect(node).center();
        QWidget* viewport = fixture.tree.viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, centre);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, centre);
        QCOMPARE(fixture.tree.SelectedNode(), node);
        // One entry shows that the single click only selects and that the double click starts the
        // tool once, not twice.
        QCOMPARE(fixture.executed, QList<qint32>{1410});
    }
};

QTEST_MAIN(TestToolTree)
#include "tst_tooltree.moc"
