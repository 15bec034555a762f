/*
 * Loads the main window with a small text table and checks the ribbon built from it: the Home tab,
 * its groups and tool buttons, the Help popup and the widget that draws them. A test writes its
 * table first and then loads the window, because the captions come from that table. Controls are
 * then looked up by command id through the window's command bars. The last test follows the
 * hovered tool id into the checked state of the buttons. Fixtures are local to a test, so no
 * window or table carries over to the next.
 */
#include "MainWindowFixture.h"
#include "kit/CommandBars.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonButton.h"
#include "kit/RibbonView.h"
#include "localisation/AddRibbonControl.h"

#include <QTest>

namespace {

struct ExpectedGroup {
    QString caption;
    // Not unique: four of the five groups share id 2, so the tests address groups by position.
    int groupId;
    // Command ids in button order, compared index by index, so moving a tool within its group
    // fails the test.
    QList<qint32> tools;
};

// The Home tab as the catalogue lays it out, with the groups' default captions.
const QList<ExpectedGroup> HomeTab = {
    {QStringLiteral("Utility"), 1, {1400}},
    {QStringLiteral("Geotecnica"), 2, {1412, 1401, 1403, 1407, 1408, 1405, 1411, 1402, 1404, 1409}},
    {QStringLiteral("Geomeccanica"), 2, {1410}},
    {QStringLiteral("Idrologia Idraulica"), 2, {1416, 1423}},
    {QStringLiteral("Strutture"), 2, {1413, 1420, 1426}},
};

struct ExpectedItem {
    qint32 id;
    QString caption;
    // Expected beginGroup value, that is, whether a separator stands before the item.
    bool separator;
};

// Gives null when the active menu bar is missing or is not a RibbonBar, as qobject_cast does.
kit::RibbonBar* Ribbon(MDIForm1& window) {
    return qobject_cast<kit::RibbonBar*>(window.commandBars()->activeMenuBar());
}

// Returns the items of the Help popup in menu order. A missing control or popup bar gives an empty
// list, so callers compare the size before they index into it.
QList<kit::CommandBarControl*> HelpItems(MDIForm1& window) {
    kit::CommandBarControl* help = window.commandBars()->findControl(4000);
    return help && help->commandBar() ? help->commandBar()->controls()->all()
                                      : QList<kit::CommandBarControl*>{};
}

} // namespace

class TestRibbon : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void emptyTableGivesDefaultCaptionsAndEmptyTexts() {
        MainWindowFixture f;
        // With no rows at all, a lookup finds nothing. Tab and groups then show their built-in
        // captions, while the tool buttons stay blank.
        f.writeTable(QStringLiteral("EN"), {});
        MDIForm1& window = f.load();
        kit::RibbonBar* ribbon = Ribbon(window);
        QVERIFY(ribbon);
        QCOMPARE(ribbon->name(), QStringLiteral("Karnelo"));
        QCOMPARE(ribbon->tabCount(), 1);
        kit::RibbonTab* home = ribbon->tab(0);
        QCOMPARE(home->caption(), QStringLiteral("Home"));
        QCOMPARE(home->groupCount(), 5);
        for (int g = 0; g < HomeTab.size(); ++g) {
            kit::RibbonGroup* group = home->group(g);
            QCOMPARE(group->caption(), HomeTab[g].caption);
            QCOMPARE(group->id(), HomeTab[g].groupId);
            // The count is compared before the inner loop, since QCOMPARE leaves the test on a
            // mismatch and at(i) then stays within the group.
            QCOMPARE(group->controls()->count(), HomeTab[g].tools.size());
            for (int i = 0; i < HomeTab[g].tools.size(); ++i) {
                kit::CommandBarControl* button = group->controls()->at(i);
                QCOMPARE(button->id(), HomeTab[g].tools[i]);
                QCOMPARE(button->type(), kit::ControlType::Button);
                QCOMPARE(button->caption(), QString());
                QCOMPARE(button->toolTipText(), QString());
                QVERIFY(button->beginGroup());
            }
        }
    }

    // The row with id 1 switches on a display in which a looked-up text is preceded by its text id
    // and a hyphen. The prefix shows which captions come from the table and under which id.
    void idDisplayModePrefixesLookedUpTexts() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), {
                                               QStringLiteral("1;100;;ids on"),
                                               QStringLiteral("1419;;;Tools"),
                                               QStringLiteral("1400;;;Mirtanel"),
                                               QStringLiteral("1040;;;Plots and tables"),
                                               QStringLiteral("1405;;;Bearing capacity"),
                                               QStringLiteral("1000;;;Language"),
                                               QStringLiteral("1020;;;Updates"),
                                           });
        MDIForm1& window = f.load();
        kit::RibbonTab* home = Ribbon(window)->tab(0);
        // No prefix here: the tab caption is fixed and not looked up.
        QCOMPARE(home->caption(), QStringLiteral("Home"));
        QCOMPARE(home->group(0)->caption(), QStringLiteral("1419-Tools"));
        // Text 1417 is not in the table, so the group falls back to its default caption but still
        // gets the prefix. Group 0 has a row for 1419, and there the table text replaces the
        // default.
        QCOMPARE(home->group(1)->caption(), QStringLiteral("1417-Geotecnica"));
        QCOMPARE(home->group(4)->caption(), QStringLiteral("1414-Strutture"));

        kit::CommandBarControl* mirtanel = window.commandBars()->findControl(1400);
        QCOMPARE(mirtanel->caption(), QStringLiteral("1400-Mirtanel"));
        // The tooltip has a text id of its own, 1040, while the description and the category
        // repeat the caption's text 1400.
        QCOMPARE(mirtanel->toolTipText(), QStringLiteral("1040-Plots and tables"));
        QCOMPARE(mirtanel->descriptionText(), QStringLiteral("1400-Mirtanel"));
        QCOMPARE(mirtanel->category(), QStringLiteral("1400-Mirtanel"));
        kit::CommandBarControl* qtv = window.commandBars()->findControl(1412);
        // A tool button has no default caption, so a missing text leaves just the id and the
        // hyphen.
        QCOMPARE(qtv->caption(), QStringLiteral("1412-"));
        QCOMPARE(qtv->toolTipText(), QStringLiteral("1170-"));
        kit::CommandBarControl* bearing = window.commandBars()->findControl(1405);
        QCOMPARE(bearing->caption(), QStringLiteral("1405-Bearing capacity"));
        // This tool uses one text for both, so its tooltip carries prefix 1405 as well.
        QCOMPARE(bearing->toolTipText(), bearing->caption());

        const QList<kit::CommandBarControl*> items = HelpItems(window);
        QCOMPARE(items.size(), 7);
        // Items 0, 1 and 3 have fixed captions and take no prefix. The other four are looked up,
        // and texts 1380 and 1030 are missing here, which leaves their bare prefixes.
        QCOMPARE(items[0]->caption(), QStringLiteral("Web Site"));
        QCOMPARE(items[1]->caption(), QStringLiteral("Karnelo On-line"));
        QCOMPARE(items[2]->caption(), QStringLiteral("1000-Language"));
        QCOMPARE(items[3]->caption(), QStringLiteral("Help..."));
        QCOMPARE(items[4]->caption(), QStringLiteral("1020-Updates"));
        QCOMPARE(items[5]->caption(), QStringLiteral("1380-"));
        QCOMPARE(items[6]->caption(), QStringLiteral("1030-"));
    }

    void helpMenuItemsAndTheUpdateItem() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"),
                     {QStringLiteral("1000;;;Language"), QStringLiteral("1020;;;Check for updates"),
                      QStringLiteral("1380;;;Tray"), QStringLiteral("1030;;;Exit")});
        MDIForm1& window = f.load();
        kit::CommandBarControl* help = window.commandBars()->findControl(4000);
        QVERIFY(help);
        QCOMPARE(help->type(), kit::ControlType::ButtonPopup);
        QCOMPARE(help->caption(), QStringLiteral("&HELP"));
        QCOMPARE(help->flags(), 1);
        // Help sits directly on the ribbon bar, not in a group of the Home tab.
        QVERIFY(Ribbon(window)->controls()->all().contains(help));

        // Command ids and text ids differ in this menu: command 4011 shows text 1000, 1389 shows
        // 1020, 59142 shows 1380 and 4007 shows 1030. Changing one must not change the other.
        const QList<ExpectedItem> expected = {
            {40011, QStringLiteral("Web Site"), true},
            {4002, QStringLiteral("Karnelo On-line"), false},
            {4011, QStringLiteral("Language"), true},
            {4008, QStringLiteral("Help..."), true},
            {1389, QStringLiteral("Check for updates"), false},
            {59142, QStringLiteral("Tray"), true},
            {4007, QStringLiteral("Exit"), true},
        };
        const QList<kit::CommandBarControl*> items = HelpItems(window);
        QCOMPARE(items.size(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            QCOMPARE(items[i]->id(), expected[i].id);
            QCOMPARE(items[i]->type(), kit::ControlType::Button);
            QCOMPARE(items[i]->caption(), expected[i].caption);
            QCOMPARE(items[i]->beginGroup(), expected[i].separator);
            // The update item, 1389, is the one entry that starts disabled.
            QCOMPARE(items[i]->enabled(), expected[i].id != 1389);
        }
        // Compares pointers: the status panes must hold the very control shown in the menu, or a
        // change made through them would not appear there.
        QCOMPARE(window.statusPanes().updateItem(), items[4]);
    }

    void emptyTableLeavesFourHelpCaptionsEmpty() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), {});
        MDIForm1& window = f.load();
        QStringList captions;
        for (kit::CommandBarControl* item : HelpItems(window))
            captions << item->caption();
        // The inner parentheses are needed because the preprocessor would otherwise split the
        // braced list at its commas into extra macro arguments.
        QCOMPARE(
            captions,
            (QStringList{QStringLiteral("Web Site"), QStringLiteral("Karnelo On-line"), QString(),
                         QStringLiteral("Help..."), QString(), QString(), QString()}));
    }

    void ribbonViewShowsTheSeventeenButtonsWithTheirTooltips() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"),
                     {QStringLiteral("1400;;;Mirtanel"), QStringLiteral("1040;;;Plots <b>x</b>")});
        MDIForm1& window = f.load();
        auto* view = qobject_cast<kit::RibbonView*>(window.menuWidget());
        QVERIFY(view);
        // The buttons are child widgets made from the bars, so the view is rebuilt before they are
        // searched for and counted.
        view->rebuild();
        const QList<kit::RibbonButton*> buttons = view->findChildren<kit::RibbonButton*>();
        // One button per tool of the Home tab: 1 + 10 + 1 + 2 + 3 = 17.
        QCOMPARE(buttons.size(), 17);
        kit::RibbonButton* mirtanel = view->buttonFor(1400);
        QCOMPARE(mirtanel->text(), QStringLiteral("Mirtanel"));
        // Qt tooltips can render rich text, so markup in a table text has to be escaped to appear
        // as typed.
        QVERIFY(mirtanel->toolTip().contains(QStringLiteral("Plots &lt;b&gt;x&lt;/b&gt;")));
        // Help is looked up in the tab row, apart from the tool buttons in the groups.
        QVERIFY(view->tabRowButtonFor(4000));
    }

    // A positive command id is also the text id, and its text fills caption, tooltip and
    // description; the caption passed in is ignored, even if the text is missing. Zero or a
    // negative id takes the fallback id 77 and the passed caption, and leaves the other two texts
    // empty.
    void addRibbonControlRules_data() {
        QTest::addColumn<qint32>("commandId");
        QTest::addColumn<qint32>("expectedId");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("description");
        QTest::newRow("id with a text") << 1400 << 1400 << "Mirtanel"
                                        << "Mirtanel"
                                        << "Mirtanel";
        QTest::newRow("id without a text") << 1401 << 1401 << ""
                                           << ""
                                           << "";
        QTest::newRow("zero takes the fallback") << 0 << 77 << "given"
                                                 << ""
                                                 << "";
        QTest::newRow("negative takes the fallback") << -3 << 77 << "given"
                                                     << ""
                                                     << "";
    }

    void addRibbonControlRules() {
        QFETCH(qint32, commandId);
        QFETCH(qint32, expectedId);
        QFETCH(QString, caption);
        QFETCH(QString, tooltip);
        QFETCH(QString, description);
        MainWindowFixture f;
        // The trailing blank is deliberate: the expected caption has none, so the text must be
        // trimmed on its way to the control.
        f.writeTable(QStringLiteral("EN"), {QStringLiteral("1400;;;Mirtanel ")});
        // No window is loaded in this test, so the language is loaded by hand, after its table has
        // been written.
        QVERIFY(Module_Language::LoadLanguage(f.test.services, QStringLiteral("EN"), 3));
        kit::CommandBars bars;
        kit::RibbonGroup* group = bars.addRibbonBar(QStringLiteral("R"))
                                      ->insertTab(1, QStringLiteral("T"))
                                      ->addGroup(QStringLiteral("G"), 1);
        kit::CommandBarControl* control = Module_Language::AddRibbonControl(
            group, 1, commandId, true, QStringLiteral("given"), 77);
        QVERIFY(control);
        QCOMPARE(control->id(), expectedId);
        QCOMPARE(control->caption(), caption);
        QCOMPARE(control->toolTipText(), tooltip);
        QCOMPARE(control->descriptionText(), description);
        QVERIFY(control->beginGroup());
        // Without a group there is nowhere to add the control, and the call must return null
        // instead of failing.
        QVERIFY(!Module_Language::AddRibbonControl(nullptr, 1, 1400, true, QString(), 0));
    }

    // One row per tool, named after its id, so a failure names the tool. A tool added to the Home
    // tab belongs here and in the list of the test below.
    void checkedMarkFollowsTheHoveredTile_data() {
        QTest::addColumn<qint32>("toolId");
        for (qint32 id : {1400, 1412, 1401, 1403, 1407, 1408, 1405, 1411, 1402, 1404, 1409, 1410,
                          1416, 1423, 1413, 1420, 1426})
            QTest::newRow(QByteArray::number(id).constData()) << id;
    }

    void checkedMarkFollowsTheHoveredTile() {
        QFETCH(qint32, toolId);
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), {});
        MDIForm1& window = f.load();
        const QList<qint32> all = {1400, 1412, 1401, 1403, 1407, 1408, 1405, 1411, 1402,
                                   1404, 1409, 1410, 1416, 1423, 1413, 1420, 1426};
        // The checked state is read only after an update has been raised for each button. In this
        // first pass no tile has been hovered, so no button may be marked.
        for (qint32 id : all)
            window.commandBars()->raiseUpdate(window.commandBars()->findControl(id));
        for (qint32 id : all)
            QVERIFY(!window.commandBars()->findControl(id)->checked());

        // The setter takes 16 bits; the largest tool id, 1426, fits well below 32767.
        window.setHoverCommandId(qint16(toolId));
        for (qint32 id : all)
            window.commandBars()->raiseUpdate(window.commandBars()->findControl(id));
        // Checks the other sixteen buttons too, so a mark left on the wrong tool would be noticed.
        for (qint32 id : all)
            QCOMPARE(window.commandBars()->findControl(id)->checked(), id == toolId);

        kit::CommandBarControl* help = window.commandBars()->findControl(4000);
        // 4000 is the Help popup and not a tool, so a matching hover id must not mark it.
        window.setHoverCommandId(4000);
        window.commandBars()->raiseUpdate(help);
        QVERIFY(!help->checked());
    }
};

QTEST_MAIN(TestRibbon)
#include "tst_ribbon.moc"
