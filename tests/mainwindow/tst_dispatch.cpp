/*
 * Executes command ids on a loaded main window and checks what reaches the fakes for the shell,
 * message boxes, help viewer and settings. A test prepares files, settings and fake results, calls
 * load(), then executes a control found in the command bars or one made by ExecuteId. A tool that
 * starts gives one start and one balloon; a failed one gives one message and no balloon. load()
 * does not show the window itself, so tests that look at visibility call show() first.
 */
#include "MainWindowFixture.h"
#include "UnusableUpdateSites.h"
#include "kit/CommandBars.h"
#include "kit/TrayIcon.h"
#include "mainwindow/SidePanel.h"
#include "mainwindow/SiteLink.h"
#include "mainwindow/TileBoard.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Both the success test and the missing-file test use these rows, so a tool added here is checked
// both ways. The paths are relative to the launcher folder and use forward slashes.
void AddToolRows() {
    QTest::addColumn<qint32>("toolId");
    QTest::addColumn<QString>("executable");
    QTest::newRow("1400") << 1400 << "Mirtanel/Mirtanel.exe";
    QTest::newRow("1412") << 1412 << "qtv/qtv.exe";
    QTest::newRow("1401") << 1401 << "Zv/Zv.exe";
    QTest::newRow("1403") << 1403 << "Orvanis/Orvanis.exe";
    QTest::newRow("1407") << 1407 << "Yrbelt/Yrbelt.exe";
    QTest::newRow("1408") << 1408 << "Noskel/Noskel.exe";
    QTest::newRow("1405") << 1405 << "Hostevar-Pelvaro/Hostevar-Pelvaro.exe";
    QTest::newRow("1411") << 1411 << "Ulvarend/Ulvarend.exe";
    QTest::newRow("1402") << 1402 << "Jarnevo-Tuvik/Jarnevo-Tuvik.exe";
    QTest::newRow("1404") << 1404 << "Fel_tarvona/Fel_tarvona.exe";
    QTest::newRow("1409") << 1409 << "Garvolin-tesk/Garvolin-tesk.exe";
    QTest::newRow("1410") << 1410 << "Vostrel-Gandry/Vostrel-Gandry.exe";
    QTest::newRow("1416") << 1416 << "Drumo/Drumo.exe";
    QTest::newRow("1423") << 1423 << "Calvessa/Calvessa.exe";
    QTest::newRow("1413") << 1413 << "Ribbelon/Ribbelon.exe";
    QTest::newRow("1420") << 1420 << "Esk-Porrow/Esk-Porrow.exe";
    QTest::newRow("1426") << 1426 << "Wexalind/Wexalind.exe";
}

// A control with that id outside the ribbon, for ids that no control of the window bears.
void ExecuteId(MDIForm1& window, qint32 id) {
    // The bar joins the window's own collection, so execute() reaches the same handler as a ribbon
    // button and the id alone decides what happens.
    kit::CommandBar* bar =
        window.commandBars()->add(QStringLiteral("test"), kit::BarPosition::Popup);
    bar->controls()->add(kit::ControlType::Button, id, QString())->execute();
}

// An entry is an id, three semicolons and the text. The text of 1370 is the one expected in the
// balloons below.
const QStringList Table = {QStringLiteral("1370;;;The program is starting"),
                           QStringLiteral("1030;;;Exit")};

} // namespace

class TestDispatch : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyToolStartsItsExecutableThenTheBalloon_data() { AddToolRows(); }
    void everyToolStartsItsExecutableThenTheBalloon() {
        QFETCH(qint32, toolId);
        QFETCH(QString, executable);
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        // The executable has to exist before the command runs, or the window reports a missing
        // path and starts nothing.
        f.touch(executable);
        MDIForm1& window = f.load();
        // A spy records only signals sent after it is made, so it comes after load() and before
        // the command, and counts this command's balloons alone.
        QSignalSpy balloons(window.trayIcon(), &kit::TrayIcon::balloonShown);

        window.commandBars()->findControl(toolId)->execute();

        QCOMPARE(f.test.shell.starts.size(), 1);
        const QString path = f.folder() + QLatin1Char('/') + executable;
        QCOMPARE(f.test.shell.starts[0].program, path);
        QCOMPARE(f.test.shell.starts[0].arguments, QStringList());
        // section(0, -2) drops the last part of the path, so a program at Zv/Zv.exe is expected to
        // run in the folder Zv.
        QCOMPARE(f.test.shell.starts[0].workingFolder, path.section(QLatin1Char('/'), 0, -2));
        QVERIFY(f.test.messages.shown.isEmpty());
        QCOMPARE(balloons.size(), 1);
        // The four values are the signal's arguments in order; the third is the loaded text of
        // 1370.
        QCOMPARE(balloons[0], (QList<QVariant>{10, QStringLiteral("Benchlight"),
                                               QStringLiteral("The program is starting"), 1}));
    }

    void missingToolIsReportedWithoutBalloon_data() { AddToolRows(); }
    void missingToolIsReportedWithoutBalloon() {
        QFETCH(qint32, toolId);
        QFETCH(QString, executable);
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        QSignalSpy balloons(window.trayIcon(), &kit::TrayIcon::balloonShown);

        window.commandBars()->findControl(toolId)->execute();

        // No start is recorded at all, so the file is looked for before the shell is called.
        QVERIFY(f.test.shell.starts.isEmpty());
        QCOMPARE(f.test.messages.shown.size(), 1);
        QCOMPARE(f.test.messages.shown[0].text,
                 QStringLiteral("Path not found: ") + f.folder() + QLatin1Char('/') + executable);
        QCOMPARE(f.test.messages.shown[0].buttons, platform::Messages::Buttons::Ok);
        QCOMPARE(f.test.messages.shown[0].icon, platform::Messages::Icon::None);
        QCOMPARE(f.test.messages.shown[0].title, QStringLiteral("Benchlight"));
        QCOMPARE(balloons.size(), 0);
    }

    void failedStartIsReportedWithoutBalloon() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        f.touch(QStringLiteral("Ulvarend/Ulvarend.exe"));
        // The fake still records the attempt but reports failure. That is why one start is
        // expected below, with a message that differs from the one for a missing path.
        f.test.shell.startResult = false;
        MDIForm1& window = f.load();
        QSignalSpy balloons(window.trayIcon(), &kit::TrayIcon::balloonShown);

        window.commandBars()->findControl(1411)->execute();

        QCOMPARE(f.test.shell.starts.size(), 1);
        QCOMPARE(f.test.messages.texts(),
                 QStringList{QStringLiteral("Cannot start: ") + f.folder() +
                             QStringLiteral("/Ulvarend/Ulvarend.exe")});
        QCOMPARE(balloons.size(), 0);
    }

    // An id without a command must have no effect at all: no start, no opened address, no message,
    // no help file, no balloon, no settings write and no closing.
    void unknownIdsDoNothing_data() {
        QTest::addColumn<qint32>("id");
        QTest::newRow("HELP button") << 4000;
        QTest::newRow("zero") << 0;
        QTest::newRow("no tool 1406") << 1406;
        QTest::newRow("group id") << 1417;
        QTest::newRow("large") << 99999;
        QTest::newRow("negative") << -1;
    }
    void unknownIdsDoNothing() {
        QFETCH(qint32, id);
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        window.show();
        QSignalSpy balloons(window.trayIcon(), &kit::TrayIcon::balloonShown);
        // The count is taken after loading, so the comparison below sees only writes made by the
        // command.
        const int writes = f.test.settings.writeCount;

        // The window has a control with id 4000, so that one is executed itself. The other ids get
        // a control of their own through ExecuteId.
        if (id == 4000)
            window.commandBars()->findControl(4000)->execute();
        else
            ExecuteId(window, id);

        QVERIFY(f.test.shell.starts.isEmpty());
        QVERIFY(f.test.shell.opened.isEmpty());
        QVERIFY(f.test.messages.shown.isEmpty());
        QVERIFY(f.test.helpViewer.openedFiles.isEmpty());
        QCOMPARE(balloons.size(), 0);
        QCOMPARE(f.test.settings.writeCount, writes);
        QVERIFY(window.isVisible());
    }

    // The web items, the site's caption and the web-application link all use the stored site,
    // or the default one when the stored text is no http or https site.
    void webItemsOpenTheMakersSite_data() {
        QTest::addColumn<QString>("stored"); // empty: none stored
        QTest::addColumn<QString>("site");
        const QString builtIn = QStringLiteral("https://www.karnelo.example");
        QTest::newRow("built-in site") << QString() << builtIn;
        // The slash at the end of a stored site is dropped, which keeps "/Tendro" from following a
        // double slash. A path such as /sub in the next row is kept.
        QTest::newRow("site from the settings") << "http://127.0.0.1:8080/"
                                                << "http://127.0.0.1:8080";
        QTest::newRow("a site with a path") << "https://mirror.example/sub"
                                            << "https://mirror.example/sub";
        // Each entry supplies a row name and a stored text, and all of them must fall back to the
        // built-in site.
        for (const auto& [name, stored] : UnusableUpdateSites)
            QTest::newRow(name) << stored << builtIn;
    }
    void webItemsOpenTheMakersSite() {
        QFETCH(QString, stored);
        QFETCH(QString, site);
        MainWindowFixture f;
        // The site is stored before load(), because the caption and the link's tag are checked
        // straight after it.
        if (!stored.isEmpty())
            f.setSetting(QStringLiteral("UpdateSite"), stored);
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        QCOMPARE(window.board()->Labelsito->text(), site);
        // The link's tag ends in a slash, while the address opened by command 4002 below does not.
        QCOMPARE(window.sidePanel()->LabelTendro->property("Tag").toString(), site + "/Tendro/");
        window.commandBars()->findControl(40011)->execute();
        window.commandBars()->findControl(4002)->execute();
        QCOMPARE(f.test.shell.opened, (QList<QUrl>{QUrl(site), QUrl(site + "/Tendro")}));
        QCOMPARE(f.setting(QStringLiteral("UpdateSite")),
                 stored.isEmpty() ? QStringLiteral("<none>") : stored);
    }

    void webItemsNameTheAddressWhenNoBrowserStarts() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        // With the browser refused, each of the two items gives its own message holding the full
        // address, in the order they were executed.
        f.test.shell.openResult = false;
        MDIForm1& window = f.load();
        window.commandBars()->findControl(40011)->execute();
        window.commandBars()->findControl(4002)->execute();
        QCOMPARE(f.test.messages.texts(),
                 (QStringList{QStringLiteral("Cannot open: https://www.karnelo.example"),
                              QStringLiteral("Cannot open: https://www.karnelo.example/Tendro")}));
    }

    void helpItemOpensTheChosenHelpFile() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        // No help file has been laid out, so the command names the path it expected and leaves the
        // viewer alone.
        window.commandBars()->findControl(4008)->execute();
        QVERIFY(f.test.helpViewer.openedFiles.isEmpty());
        QCOMPARE(f.test.messages.texts(),
                 QStringList{QStringLiteral("The help file ") + f.folder() +
                             QStringLiteral("/Help/Benchlight_EN.chm cannot be shown: it does "
                                            "not exist.")});
        // Without this, the first click's message would fail the last check.
        f.test.messages.shown.clear();

        // The path is set in the run state without a file being created, and the viewer still
        // receives it, so the command goes by run.HelpFile.
        f.test.run.HelpFile = f.folder() + QStringLiteral("/Help/Benchlight_EN.chm");
        window.commandBars()->findControl(4008)->execute();
        QCOMPARE(f.test.helpViewer.openedFiles, QStringList{f.test.run.HelpFile});
        QVERIFY(f.test.messages.shown.isEmpty());
    }

    void standardsHelpFileBelowTheLauncher() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        // The file is not laid out either, yet the viewer is asked for it: unlike the help item,
        // this command gives no message of its own here.
        ExecuteId(window, 4009);
        QCOMPARE(f.test.helpViewer.openedFiles,
                 QStringList{f.folder() + QStringLiteral("/Norme/Trevalda.chm")});
    }

    // The collection was named on a case-blind file system.
    void filesFoundWithoutRegardToCase() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        // The names differ in case from those the commands use. The expected program, working
        // folder and help file all carry the spelling found on disk.
        f.touch(QStringLiteral("QTV/QTV.EXE"));
        f.touch(QStringLiteral("norme/TREVALDA.CHM"));
        MDIForm1& window = f.load();

        window.commandBars()->findControl(1412)->execute();
        ExecuteId(window, 4009);

        QCOMPARE(f.test.shell.starts.size(), 1);
        QCOMPARE(f.test.shell.starts[0].program, f.folder() + QStringLiteral("/QTV/QTV.EXE"));
        QCOMPARE(f.test.shell.starts[0].workingFolder, f.folder() + QStringLiteral("/QTV"));
        QCOMPARE(f.test.helpViewer.openedFiles,
                 QStringList{f.folder() + QStringLiteral("/norme/TREVALDA.CHM")});
        QVERIFY(f.test.messages.shown.isEmpty());
    }

    void updateItemGoesToTheHelpCommandDispatcher() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        QStringList commands;
        int shown = 0;
        MDIForm1::UpdateHooks hooks;
        // The hook receives the command by reference, and the test keeps a copy of its text.
        hooks.onHelpCommand = [&](QString& command) { commands.append(command); };
        hooks.onShowUpdateInformation = [&] { ++shown; };
        window.setUpdateHooks(hooks);
        window.statusPanes().updateItem()->setEnabled(true);
        window.statusPanes().updateItem()->execute();
        // The item must pass INFO to the help command hook and not call onShowUpdateInformation
        // directly, as a click on the warning pane does.
        QCOMPARE(commands, QStringList{QStringLiteral("INFO")});
        QCOMPARE(shown, 0);
    }

    void trayBalloonItem() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        QSignalSpy balloons(window.trayIcon(), &kit::TrayIcon::balloonShown);
        // This command shows the start balloon by itself, without starting a tool.
        window.commandBars()->findControl(59142)->execute();
        QCOMPARE(balloons.size(), 1);
        QCOMPARE(balloons[0].at(2).toString(), QStringLiteral("The program is starting"));
        QVERIFY(f.test.shell.starts.isEmpty());
    }

    void exitItemClosesAndStoresTheSettings() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        // The window is shown first, since a window never shown would pass the check for being
        // hidden even if the command did nothing.
        window.show();
        window.commandBars()->findControl(4007)->execute();
        QVERIFY(!window.isVisible());
        QCOMPARE(f.setting(QStringLiteral("Path")), f.folder() + QStringLiteral("/Benchlight.exe"));
        QCOMPARE(f.setting(QStringLiteral("Language")), QStringLiteral("EN"));
        // The fixture stores no MainWidth, so a value here proves that closing wrote the position.
        QVERIFY(f.setting(QStringLiteral("MainWidth")) != QStringLiteral("<none>"));
        QVERIFY(f.test.messages.shown.isEmpty());
    }

    void languageItemStoresTheChoiceAndCloses() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), Table);
        MDIForm1& window = f.load();
        window.show();
        // The scripted dialog puts this choice into the run state and the settings when it is
        // called, so it has to be set before the command runs.
        f.dialogChoice = QStringLiteral("RO");
        window.commandBars()->findControl(4011)->execute();
        QCOMPARE(f.dialogCalls, 1);
        QCOMPARE(f.setting(QStringLiteral("language")), QStringLiteral("RO"));
        QCOMPARE(f.test.run.CurrentLanguage, QStringLiteral("RO"));
        QVERIFY(!window.isVisible());
    }

    void languageRowsStoreTheCodeOnly_data() {
        QTest::addColumn<qint32>("id");
        QTest::addColumn<QString>("code");
        QTest::newRow("4003") << 4003 << "IT";
        QTest::newRow("4004") << 4004 << "EN";
        QTest::newRow("4005") << 4005 << "ES";
        QTest::newRow("4006") << 4006 << "RO";
    }
    // Unlike item 4011, these ids ask nothing: they store the code and choose its help file, but
    // the current language stays IT and the window stays open.
    void languageRowsStoreTheCodeOnly() {
        QFETCH(qint32, id);
        QFETCH(QString, code);
        MainWindowFixture f(QStringLiteral("IT"));
        // Replaces the empty IT table that the fixture's constructor wrote.
        f.writeTable(QStringLiteral("IT"), Table);
        // The help file is laid out before the command, which must then point run.HelpFile at it.
        f.touch(QStringLiteral("Help/Benchlight_") + code + QStringLiteral(".chm"));
        MDIForm1& window = f.load();
        window.show();
        ExecuteId(window, id);
        QCOMPARE(f.setting(QStringLiteral("language")), code);
        QCOMPARE(f.test.run.HelpFile,
                 f.folder() + QStringLiteral("/Help/Benchlight_") + code + QStringLiteral(".chm"));
        QCOMPARE(f.test.run.CurrentLanguage, QStringLiteral("IT"));
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(TestDispatch)
#include "tst_dispatch.moc"
