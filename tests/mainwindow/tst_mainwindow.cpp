/*
 * Follows the main window through its life: loading, panes, timer, tray, language change and
 * closing. The fixture supplies the folder, settings and a scripted language dialog. build() only
 * makes the window, so hooks can be set before Show() or Form_Load() runs, while load() runs
 * Form_Load at once and leaves the window unshown. Update work reaches the tests through
 * UpdateHooks, and closing is judged by the settings it leaves behind. The last test saves a
 * picture and does not compare it.
 */
#include "MainWindowFixture.h"
#include "kit/CommandBars.h"
#include "kit/RibbonView.h"
#include "kit/StatusBar.h"
#include "kit/TrayIcon.h"
#include "mainwindow/StatusPanes.h"
#include "mainwindow/TileBoard.h"
#include "mainwindow/ToolTree.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

const QStringList Table = {QStringLiteral("1370;;;Starting"), QStringLiteral("1030;;;Exit")};

// Keeps the order of the list, so a test can check the order of the keys as well as their
// presence.
QStringList keysOf(const QList<platform::SettingsValue>& values) {
    QStringList keys;
    for (const platform::SettingsValue& value : values)
        keys.append(value.key);
    return keys;
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadBuildsTheWindowAndOpensItMaximised() {
        MainWindowFixture f;
        // A stored position must not keep the window from opening maximised.
        f.setSetting(QStringLiteral("MainLeft"), QStringLiteral("1500"));
        f.setSetting(QStringLiteral("MainWidth"), QStringLiteral("3000"));
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.build();
        QVERIFY(window.Show());
        QVERIFY(window.IsLoaded());
        QVERIFY(window.isVisible());
        QVERIFY(window.windowState() & Qt::WindowMaximized);
        QCOMPARE(window.windowTitle(), QStringLiteral("Benchlight"));
        QCOMPARE(window.trayIcon()->text(), QStringLiteral("Benchlight"));
        QCOMPARE(f.test.run.CurrentLanguage, QStringLiteral("EN"));
        // The stored language and its table are enough, so nobody is asked.
        QCOMPARE(f.dialogCalls, 0);
        QVERIFY(window.updateTimer()->isActive());
        QCOMPARE(window.updateTimer()->interval(), 1000);
    }

    // The tool tree stays hidden and empty through a start, so the start does not make it; the
    // window makes it, hidden and empty, when it is first asked for, and keeps that one.
    void toolTreeIsMadeOnlyWhenAskedFor() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.build();
        QVERIFY(window.Show());
        // findChild searches the whole tree of children, so null shows that the start made none.
        // The check must come before toolTree(), which makes one.
        QVERIFY(!window.findChild<ToolTree*>());
        ToolTree* tree = window.toolTree();
        QVERIFY(tree);
        // As a child of the window, the tree is deleted with it.
        QCOMPARE(tree->parentWidget(), &window);
        QVERIFY(tree->isHidden());
        QCOMPARE(tree->topLevelItemCount(), 0);
        // Fills the tree that already exists with five top-level entries and must neither replace
        // it nor show it.
        window.CreateTreview();
        QCOMPARE(window.toolTree(), tree);
        QCOMPARE(tree->topLevelItemCount(), 5);
        QVERIFY(tree->isHidden());
    }

    void missingStringTablesEndTheProgramBeforeTheWindowShows() {
        MainWindowFixture f;
        // The constructor wrote only the IT table and this test writes no other, so removing it
        // leaves the folder without any table.
        QFile::remove(f.folder() + QStringLiteral("/Language/Benchlight_IT.csv"));
        MDIForm1& window = f.build();
        QVERIFY(!window.Show());
        QVERIFY(!window.isVisible());
        // The fake counts the request to end the program, so the test goes on and can check the
        // message.
        QCOMPARE(f.test.endProgramCalls, 1);
        QCOMPARE(f.test.messages.texts(), QStringList{QStringLiteral("Language file not found.")});
    }

    void lostLanguageSettingAsksBeforeBuilding() {
        // An empty code makes the fixture store no language. The braces matter: with round
        // brackets, f(QString()) would declare a function instead of a fixture.
        MainWindowFixture f{QString()};
        f.writeTable(QStringLiteral("ES"), {QStringLiteral("1370;;;Iniciando")});
        // Show() calls the dialog, so the answer must be ready before it. The ES table must be
        // there too, as it is loaded from that answer.
        f.dialogChoice = QStringLiteral("ES");
        MDIForm1& window = f.build();
        QVERIFY(window.Show());
        QCOMPARE(f.dialogCalls, 1);
        QVERIFY(window.isVisible());
        QCOMPARE(window.statusPanes().languagePane()->text(), QStringLiteral("ES"));
        // The text comes from the ES table, which shows that the answer was loaded and not merely
        // stored.
        QCOMPARE(Module_Language::GetText(1370), QStringLiteral("Iniciando"));
    }

    void updateTimerTicksCallTheHook() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        int ticks = 0;
        MDIForm1::UpdateHooks hooks;
        hooks.onUpdateTick = [&] { ++ticks; };
        window.setUpdateHooks(hooks);
        // Shortens the wait from 1000 ms to 5 ms. The timer is already running after loading, and
        // setInterval restarts it with the new period.
        window.updateTimer()->setInterval(5);
        // Runs the event loop until a tick arrives or the time limit passes; without events the
        // timer could not fire.
        QTRY_VERIFY(ticks >= 1);
    }

    void closeStoresPathLanguageAndPosition() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.build();
        QVERIFY(window.Show());
        window.close();
        QCOMPARE(f.setting(QStringLiteral("Path")), f.folder() + QStringLiteral("/Benchlight.exe"));
        QCOMPARE(f.setting(QStringLiteral("Language")), QStringLiteral("EN"));
        const QRect frame = window.frameGeometry();
        // An inch has 1440 twips, so this is the number of twips per pixel. At 96 dpi it is 15,
        // and a frame 1280 pixels wide is stored as 19200.
        const double perPixel = 1440.0 / window.logicalDpiX();
        bool ok = false;
        // The frame is measured with its borders and title bar. The text is turned back into a
        // number before comparing, and ok tells a failed conversion from a real zero.
        QCOMPARE(f.setting(QStringLiteral("MainWidth")).toDouble(&ok), frame.width() * perPixel);
        QVERIFY(ok);
        QCOMPARE(f.setting(QStringLiteral("MainLeft")).toDouble(&ok), frame.x() * perPixel);
        QVERIFY(ok);
        // The conversion stands left of && and so sets ok before ok is read.
        QVERIFY(f.setting(QStringLiteral("MainTop")).toDouble(&ok) >= 0 && ok);
        QVERIFY(f.setting(QStringLiteral("MainHeight")).toDouble(&ok) > 0 && ok);
        // One write, the keys in the order they are stored.
        QCOMPARE(f.test.settings.writes.size(), 1);
        QCOMPARE(
            keysOf(f.test.settings.writes.first()),
            (QStringList{"MainLeft", "MainTop", "MainWidth", "MainHeight", "Path", "Language"}));
    }

    void closeWhileMinimisedKeepsTheEarlierPosition() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        // Only MainLeft is given beforehand. Afterwards it must be unchanged and the other three
        // still absent, while Path and Language are stored as usual.
        f.setSetting(QStringLiteral("MainLeft"), QStringLiteral("123"));
        MDIForm1& window = f.load();
        // The window must already be minimised when it closes, since that state is what keeps the
        // position from being written.
        window.showMinimized();
        window.close();
        QCOMPARE(f.setting(QStringLiteral("MainLeft")), QStringLiteral("123"));
        QCOMPARE(f.setting(QStringLiteral("MainTop")), QStringLiteral("<none>"));
        QCOMPARE(f.setting(QStringLiteral("MainWidth")), QStringLiteral("<none>"));
        QCOMPARE(f.setting(QStringLiteral("MainHeight")), QStringLiteral("<none>"));
        QCOMPARE(f.setting(QStringLiteral("Path")), f.folder() + QStringLiteral("/Benchlight.exe"));
        QCOMPARE(f.setting(QStringLiteral("Language")), QStringLiteral("EN"));
    }

    void languageChangeClosesEvenForTheSameLanguage() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.build();
        QVERIFY(window.Show());
        // The answer equals the current language, yet the window still closes: the choice is not
        // compared with the old one to skip the closing.
        f.dialogChoice = QStringLiteral("EN");
        window.SelezionaLingua();
        QCOMPARE(f.dialogCalls, 1);
        QVERIFY(!window.isVisible());
        QCOMPARE(f.setting(QStringLiteral("Language")), QStringLiteral("EN"));
    }

    // The chosen table translates the window and the chosen language's help file becomes the
    // application's, before the window closes.
    void languageChangeTranslatesAndChoosesTheHelpFile() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        f.writeTable(QStringLiteral("RO"), {QStringLiteral("1412;;;Clasificarea terenurilor")});
        f.touch(QStringLiteral("Help/Benchlight_RO.chm"));
        MDIForm1& window = f.build();
        QVERIFY(window.Show());
        // The EN table has no entry for 1412, so the label still shows its Italian text. That
        // makes the change to the RO text below visible.
        QCOMPARE(window.board()->label(QStringLiteral("Label4"))->text(),
                 QStringLiteral("Classificazione delle terre"));
        // The RO table and help file are already in place, because SelezionaLingua loads and looks
        // them up before it returns.
        f.dialogChoice = QStringLiteral("RO");
        window.SelezionaLingua();
        QCOMPARE(window.board()->label(QStringLiteral("Label4"))->text(),
                 QStringLiteral("Clasificarea terenurilor"));
        QCOMPARE(f.test.run.HelpFile, f.folder() + QStringLiteral("/Help/Benchlight_RO.chm"));
        QVERIFY(!window.isVisible());
        QCOMPARE(f.setting(QStringLiteral("Language")), QStringLiteral("RO"));
    }

    void statusBarPanes() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.build();
        MDIForm1::UpdateHooks hooks;
        // The hook is in place before Form_Load, so the version pane has its text as soon as
        // loading ends. The spaces around the text are kept.
        hooks.versionInfoText = [] { return QStringLiteral(" Benchlight 2026.12.0.1  "); };
        window.setUpdateHooks(hooks);
        window.Form_Load();
        kit::StatusBar* bar = window.statusPanes().statusBar();
        QVERIFY(bar);
        QVERIFY(bar->visible());
        QList<qint32> ids;
        for (int i = 0; i < bar->paneCount(); ++i)
            ids << bar->pane(i)->id();
        // The order matters as well as the ids, since the checks below address panes by position.
        QCOMPARE(ids, (QList<qint32>{1, 12, 4, 4011, 59137, 59138, 59139}));
        QCOMPARE(window.statusPanes().informationPane(), bar->pane(0));
        // The first pane hosts the window's own info text widget, so text set on that widget
        // appears in the status bar.
        QCOMPARE(window.statusPanes().informationPane()->hostedWidget(), window.infoText());
        QCOMPARE(window.statusPanes().informationPane()->width(), 700);
        QCOMPARE(window.infoText()->text(), QString());
        QCOMPARE(window.statusPanes().versionPane(), bar->pane(1));
        QCOMPARE(window.statusPanes().versionPane()->text(),
                 QStringLiteral(" Benchlight 2026.12.0.1  "));
        QVERIFY(window.statusPanes().versionPane()->bold());
        QVERIFY(!window.statusPanes().versionPane()->button());
        QCOMPARE(window.statusPanes().warningPane(), bar->pane(2));
        QCOMPARE(window.statusPanes().warningPane()->text(), QString());
        QCOMPARE(window.statusPanes().languagePane(), bar->pane(3));
        QCOMPARE(window.statusPanes().languagePane()->text(), QStringLiteral("EN"));
        QCOMPARE(window.statusPanes().languagePane()->iconId(), 4011);
        QVERIFY(window.statusPanes().languagePane()->button());
        // An invalid colour means that the first pane has none of its own. The loop below
        // therefore starts at 1, and the remaining panes must be grey.
        QVERIFY(!bar->pane(0)->textColor().isValid());
        for (int i = 1; i < bar->paneCount(); ++i)
            QCOMPARE(bar->pane(i)->textColor(), QColor(128, 128, 128));
    }

    // A row states how often each hook must run and whether the window closes. Only the language
    // pane closes it; the information and lock key panes do nothing.
    void paneClicks_data() {
        QTest::addColumn<qint32>("paneId");
        QTest::addColumn<int>("updaterStarts");
        QTest::addColumn<int>("informationShown");
        QTest::addColumn<bool>("closes");
        QTest::newRow("version") << 12 << 1 << 0 << false;
        QTest::newRow("warning") << 4 << 0 << 1 << false;
        QTest::newRow("language") << 4011 << 0 << 0 << true;
        QTest::newRow("information") << 1 << 0 << 0 << false;
        QTest::newRow("caps lock") << 59137 << 0 << 0 << false;
        QTest::newRow("scroll lock") << 59139 << 0 << 0 << false;
    }
    void paneClicks() {
        QFETCH(qint32, paneId);
        QFETCH(int, updaterStarts);
        QFETCH(int, informationShown);
        QFETCH(bool, closes);
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.build();
        int starts = 0;
        int shown = 0;
        MDIForm1::UpdateHooks hooks;
        hooks.onStartUpdater = [&] { ++starts; };
        hooks.onShowUpdateInformation = [&] { ++shown; };
        window.setUpdateHooks(hooks);
        QVERIFY(window.Show());
        window.statusPanes().statusBar()->clickPane(
            window.statusPanes().statusBar()->findPane(paneId));
        QCOMPARE(starts, updaterStarts);
        QCOMPARE(shown, informationShown);
        // The language pane is the one that closes the window, and it does so through the dialog,
        // so the same column decides both checks.
        QCOMPARE(f.dialogCalls, closes ? 1 : 0);
        QCOMPARE(window.isVisible(), !closes);
    }

    // Hooks are optional: with none set, clicks on the panes that use them must pass without
    // effect or message.
    void paneClicksWithoutHooksDoNothing() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.build();
        QVERIFY(window.Show());
        window.statusPanes().statusBar()->clickPane(window.statusPanes().versionPane());
        window.statusPanes().statusBar()->clickPane(window.statusPanes().warningPane());
        QVERIFY(window.isVisible());
        QVERIFY(f.test.messages.shown.isEmpty());
    }

    void balloonTitleAndText() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        QSignalSpy balloons(window.trayIcon(), &kit::TrayIcon::balloonShown);
        // An empty title is replaced by the program's name, but an empty text stays empty. The
        // value 31 comes out as 10, while 30 in the next call passes unchanged.
        window.SetSistemTrayInfo(window.trayIcon(), QString(), QString(), 31, 1);
        window.SetSistemTrayInfo(window.trayIcon(), QStringLiteral("T"), QStringLiteral("x"), 30,
                                 1);
        QCOMPARE(balloons[0], (QList<QVariant>{10, QStringLiteral("Benchlight"), QString(), 1}));
        QCOMPARE(balloons[1], (QList<QVariant>{30, QStringLiteral("T"), QStringLiteral("x"), 1}));
    }

    void toTrayAndBackFlipsTheFlag() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        window.show();
        // Puts the window in the tray. SetResetTryIcon undoes it: it clears the flag and leaves
        // the window visible.
        window.Command2_Click();
        QVERIFY(window.inTray());
        window.SetResetTryIcon(window.trayIcon());
        QVERIFY(!window.inTray());
        QVERIFY(window.isVisible());
    }

    // The buttons are 1 for left, 2 for right and 4 for middle. Outside the tray none has an
    // effect. In the tray, left brings the window back, right opens the menu and leaves the window
    // there, and middle does nothing.
    void trayMouseUp_data() {
        QTest::addColumn<bool>("inTray");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("inTrayAfter");
        QTest::addColumn<bool>("menu");
        QTest::newRow("left outside") << false << 1 << false << false;
        QTest::newRow("right outside") << false << 2 << false << false;
        QTest::newRow("middle outside") << false << 4 << false << false;
        QTest::newRow("left in tray") << true << 1 << false << false;
        QTest::newRow("right in tray") << true << 2 << true << true;
        QTest::newRow("middle in tray") << true << 4 << true << false;
    }
    void trayMouseUp() {
        QFETCH(bool, inTray);
        QFETCH(int, button);
        QFETCH(bool, inTrayAfter);
        QFETCH(bool, menu);
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        window.show();
        if (inTray)
            window.Command2_Click();
        // Made before the click, so that the request for the menu is recorded.
        QSignalSpy popups(window.commandBars(), &kit::CommandBars::popupRequested);
        window.trayIcon()->raiseMouseUp(button);
        QCOMPARE(window.inTray(), inTrayAfter);
        QCOMPARE(popups.size(), menu ? 1 : 0);
        // In the other rows the spy is empty, and popups[0] below would be out of range.
        if (!menu)
            return;
        // The signal carries the bar as a pointer inside a QVariant, and value() takes it out
        // again.
        auto* bar = popups[0].at(0).value<kit::CommandBar*>();
        QCOMPARE(bar->name(), QStringLiteral("Popup"));
        QCOMPARE(bar->position(), kit::BarPosition::Popup);
        QCOMPARE(bar->controls()->count(), 2);
        QCOMPARE(bar->controls()->at(0)->id(), 59140);
        QCOMPARE(bar->controls()->at(0)->caption(), QStringLiteral("Benchlight"));
        QVERIFY(!bar->controls()->at(0)->beginGroup());
        QCOMPARE(bar->controls()->at(1)->id(), 59141);
        // The caption is the table's text 1030, while the first item carries the program's name.
        // beginGroup on this item sets it apart from the first.
        QCOMPARE(bar->controls()->at(1)->caption(), QStringLiteral("Exit"));
        QVERIFY(bar->controls()->at(1)->beginGroup());
    }

    void trayMenuIsBuiltAnewOnEveryClick() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        window.Command2_Click();
        // Two right clicks must leave a single bar named Popup, so the earlier one has to go
        // before the next is added. Otherwise ids 59140 and 59141 would exist twice and
        // findControl could return an old item.
        window.trayIcon()->raiseMouseUp(2);
        window.trayIcon()->raiseMouseUp(2);
        int popups = 0;
        for (kit::CommandBar* bar : window.commandBars()->bars())
            popups += bar->name() == QStringLiteral("Popup");
        QCOMPARE(popups, 1);
    }

    void trayMenuItems() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        window.show();
        window.Command2_Click();
        // The items exist only once a right click has built the menu, so the click comes before
        // findControl.
        window.trayIcon()->raiseMouseUp(2);
        window.commandBars()->findControl(59140)->execute();
        QVERIFY(!window.inTray());
        QVERIFY(window.isVisible());

        // The first item took the window out of the tray, so it has to go back there before a
        // right click opens the menu again.
        window.Command2_Click();
        window.trayIcon()->raiseMouseUp(2);
        window.commandBars()->findControl(59141)->execute();
        QVERIFY(!window.inTray());
        // The exit item clears the tray flag and closes the window, so a hidden window here does
        // not mean one still in the tray.
        QVERIFY(!window.isVisible());
        QCOMPARE(f.setting(QStringLiteral("Language")), QStringLiteral("EN"));
    }

    void screenshot() {
        MainWindowFixture f;
        // Gives readable English captions to the ribbon groups and tools in the picture; a text
        // without an entry here does not come from this table.
        f.writeTable(QStringLiteral("EN"), {QStringLiteral("1419;;;Utility"),
                                            QStringLiteral("1417;;;Geotechnics"),
                                            QStringLiteral("1418;;;Rock mechanics"),
                                            QStringLiteral("1415;;;Hydrology Hydraulics"),
                                            QStringLiteral("1414;;;Structures"),
                                            QStringLiteral("1400;;;Mirtanel"),
                                            QStringLiteral("1412;;;Soil classification"),
                                            QStringLiteral("1401;;;Zv"),
                                            QStringLiteral("1403;;;Orvanis"),
                                            QStringLiteral("1407;;;Anchors"),
                                            QStringLiteral("1408;;;Earth pressure"),
                                            QStringLiteral("1405;;;Bearing capacity"),
                                            QStringLiteral("1411;;;Settlements"),
                                            QStringLiteral("1402;;;Jarnevo-Tuvik"),
                                            QStringLiteral("1404;;;Slope stability"),
                                            QStringLiteral("1409;;;Reinforced soil"),
                                            QStringLiteral("1410;;;Rockfall barriers"),
                                            QStringLiteral("1416;;;Pumping tests"),
                                            QStringLiteral("1423;;;Calvessa"),
                                            QStringLiteral("1413;;;3D frames"),
                                            QStringLiteral("1420;;;Snow load"),
                                            QStringLiteral("1426;;;Trusses")});
        MDIForm1& window = f.build();
        MDIForm1::UpdateHooks hooks;
        hooks.versionInfoText = [] { return QStringLiteral(" Benchlight 2026.12.0.1  "); };
        window.setUpdateHooks(hooks);
        QVERIFY(window.Show());
        // Show() opens the window maximised. That state is cleared first so that the fixed size in
        // the next line takes hold and the picture has the same size on every screen.
        window.setWindowState(Qt::WindowNoState);
        window.resize(1280, 760);
        // Sets the hovered command directly, so the picture shows that state without a mouse. The
        // info text is likewise written by hand to match.
        window.setHoverCommandId(1405);
        window.infoText()->setText(QStringLiteral("  Bearing capacity: shallow foundations"));
        // Several rounds let the resize and the layout and paint events that follow from it be
        // handled before the window is grabbed.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        // The picture goes below the build folder, so running the test leaves the source tree
        // unchanged.
        const QString folder = QStringLiteral(BENCHLIGHT_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        const QPixmap shot = window.grab();
        QVERIFY(shot.save(folder + QStringLiteral("/mainwindow.png")));
    }
};

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
