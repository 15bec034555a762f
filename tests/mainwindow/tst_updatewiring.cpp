/*
 * Drives the main window by calling its timer and pane handlers directly and checks what reaches
 * the update component, the panes, the shared run state and the shell. The first tests put a fake
 * component into the run state, which records the calls it gets. The later ones use the real
 * component against a loopback HTTP server, so their results arrive through the event loop and
 * have to be waited for. In each case the component is in place before the window is loaded.
 */
#include "FakeUpdateInfo.h"
#include "LoopbackHttpServer.h"
#include "MainWindowFixture.h"
#include "kit/CommandBarControl.h"
#include "kit/StatusBar.h"
#include "kit/StatusBarPane.h"
#include "updates/UpdateInfoComponent.h"
#include "updates/UpdateStatusCheck.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

// The main window's update timer, panes and HELP item reach the update status.
class TestUpdateWiring : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void versionPaneShowsTheTitleAndVersion() {
        MainWindowFixture fixture;
        MDIForm1& form = fixture.load();
        QVERIFY(form.statusPanes().versionPane());
        const QString text = form.statusPanes().versionPane()->text();
        // The pane's text is padded: one blank in front, two behind. Only the fixed parts are
        // compared, so the test holds when the leading version numbers change.
        QVERIFY2(text.startsWith(QStringLiteral(" Benchlight ")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral(".0.") +
                               QString::number(BENCHLIGHT_VERSION_REVISION) + QStringLiteral("  ")),
                 qPrintable(text));
    }

    void twentyFirstTickOffersTheUpdate() {
        MainWindowFixture fixture;
        auto* info = new FakeUpdateInfo;
        info->available = true;
        info->newVersion = QStringLiteral("2027.1.0.5");
        // The run state takes ownership here. The raw pointer is kept to read the recorded calls
        // and stays valid as long as the run state holds the component.
        fixture.test.run.UpdateInfo.reset(info);
        MDIForm1& form = fixture.load();
        QVERIFY(form.updateTimer()->isActive());
        QVERIFY(form.statusPanes().updateItem() && !form.statusPanes().updateItem()->enabled());

        // Calling the handler directly spares waiting for the timer. Ticks 1 to 20 only count, and
        // the first status pane shows the number; the check itself belongs to tick 21.
        for (int tick = 1; tick <= 20; ++tick) {
            form.TimerUpdate_Timer();
            QCOMPARE(form.statusPanes().statusBar()->pane(0)->text(), QString::number(tick));
        }
        QVERIFY(!info->calls.contains(QStringLiteral("Refresh")));
        form.TimerUpdate_Timer();

        // The 21st tick asks once and stops the timer, so the check does not repeat. The counter
        // disappears from its pane, and the result shows on the version pane, in the menu item and
        // in the run state.
        QCOMPARE(info->calls.count(QStringLiteral("Refresh")), 1);
        QVERIFY(!form.updateTimer()->isActive());
        QCOMPARE(form.statusPanes().statusBar()->pane(0)->text(), QString());
        QCOMPARE(form.statusPanes().versionPane()->iconId(), 2);
        QCOMPARE(form.statusPanes().versionPane()->toolTip(),
                 QStringLiteral("Update available.\r\n2027.1.0.5\r\nClick here for upgrade."));
        QVERIFY(form.statusPanes().updateItem()->enabled());
        QCOMPARE(fixture.test.run.AvailableVersion, QStringLiteral("2027.1.0.5"));
    }

    void noConnectionShowsOnTheWarningPane() {
        MainWindowFixture fixture;
        auto* info = new FakeUpdateInfo;
        info->connected = false;
        fixture.test.run.UpdateInfo.reset(info);
        MDIForm1& form = fixture.load();
        // 21 ticks are the smallest number that triggers the check.
        for (int tick = 1; tick <= 21; ++tick)
            form.TimerUpdate_Timer();
        QCOMPARE(form.statusPanes().warningPane()->text(),
                 QStringLiteral("No internet connection"));
        QVERIFY(!form.statusPanes().updateItem()->enabled());
    }

    void warningPaneAsksForTheUpdateInformation() {
        MainWindowFixture fixture;
        auto* info = new FakeUpdateInfo;
        fixture.test.run.UpdateInfo.reset(info);
        MDIForm1& form = fixture.load();
        form.StatusBar_PaneClick(form.statusPanes().warningPane());
        // Comparing the whole list also shows that the click does not ask for a refresh by itself.
        QCOMPARE(info->calls, QStringList{QStringLiteral("ShowInformation")});
    }

    // The HELP update item reaches the component through the dispatcher's row "INFO".
    void updateItemAsksForTheUpdateInformation() {
        MainWindowFixture fixture;
        auto* info = new FakeUpdateInfo;
        fixture.test.run.UpdateInfo.reset(info);
        MDIForm1& form = fixture.load();
        // The item is disabled after loading and becomes available only when an update is found,
        // so the test enables it by hand instead of running a check.
        form.statusPanes().updateItem()->setEnabled(true);
        form.statusPanes().updateItem()->execute();
        QCOMPARE(info->calls, QStringList{QStringLiteral("ShowInformation")});
        // No message and no opened document: the command was handled by the component and did not
        // end up as an error or as a file to open.
        QVERIFY(fixture.test.messages.shown.isEmpty());
        QVERIFY(fixture.test.shell.opened.isEmpty());
    }

    void versionPaneStartsTheUpdater() {
        // No update known and no message yet: the updater start says nothing and starts nothing.
        MainWindowFixture fixture;
        MDIForm1& form = fixture.load();
        form.StatusBar_PaneClick(form.statusPanes().versionPane());
        QVERIFY(fixture.test.shell.starts.isEmpty());
        QVERIFY(fixture.test.messages.shown.isEmpty());
    }

    // An update found by the check stays known when a later refresh (the warning pane's) fails:
    // the version pane's click still hands the earlier package to the updater.
    void foundUpdateSurvivesAFailedRefresh_data() {
        // The three rows fail at different stages: the HTTP status, the reading of the manifest,
        // and the wait for an answer that never comes.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("silent");
        QTest::newRow("server error") << 500 << QByteArray("broken") << false;
        QTest::newRow("bad manifest") << 200 << QByteArray("<html>update</html>") << false;
        QTest::newRow("no answer") << 200 << QByteArray() << true;
    }
    void foundUpdateSurvivesAFailedRefresh() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, silent);
        LoopbackHttpServer server;
        // The queued answer serves the first request, which finds the update. Later requests get
        // the default answer, which is the failing one.
        server.enqueue({200,
                        {},
                        "{\"version\": \"2027.1.0.5\", \"package\": "
                        "\"https://www.karnelo.example/files/setup.exe\"}"});
        LoopbackHttpServer::Answer failing{status, {}, body};
        failing.noAnswer = silent;
        server.defaultAnswer = failing;

        MainWindowFixture fixture;
        // This path returns below as the first part of the updater's argument.
        fixture.setSetting(QStringLiteral("Path"),
                           QStringLiteral("/opt/Benchlight/Benchlight.exe"));
        fixture.touch(QStringLiteral("upd.exe"));
        // Short time-outs let the silent row fail within the default waiting time of the QTRY
        // macros.
        auto component = std::make_unique<UpdateInfoComponent>(
            fixture.test.services, UpdateInfoComponent::TimeOuts{500, 500});
        QVERIFY(
            component->Init(QStringLiteral("26"), QStringLiteral("EN"), server.url().toString()));
        // The installed version must be lower than the manifest's 2027.1.0.5, or no update would
        // be found.
        component->SetVersion(QStringLiteral("2026.12.0.1"));
        fixture.test.run.UpdateInfo = std::move(component);
        MDIForm1& form = fixture.load();
        for (int tick = 1; tick <= 21; ++tick)
            form.TimerUpdate_Timer();
        // The 21st tick only sends the request. The answer is handled in the event loop, which
        // this macro keeps running while it waits.
        QTRY_VERIFY(fixture.test.run.UpdateCheckDone);
        QCOMPARE(fixture.test.run.AvailableVersion, QStringLiteral("2027.1.0.5"));

        form.StatusBar_PaneClick(form.statusPanes().warningPane());
        // The message marks the end of the failed refresh. Only then do two requests in total and
        // an UpdateAvailable that is still true prove that the failure did not erase the earlier
        // result.
        QTRY_COMPARE(fixture.test.messages.shown.size(), 1);
        QCOMPARE(server.requests.size(), 2);
        QCOMPARE(fixture.test.run.UpdateInfo->UpdateAvailable(), std::optional<bool>(true));

        form.StatusBar_PaneClick(form.statusPanes().versionPane());
        // Still one message: the click on the version pane adds none and starts the updater once.
        QCOMPARE(fixture.test.messages.shown.size(), 1);
        QCOMPARE(fixture.test.shell.starts.size(), 1);
        // The updater gets a single argument with its parts joined by a vertical bar: the
        // launcher's path, the package from the first manifest, and 2.
        QCOMPARE(fixture.test.shell.starts[0].arguments,
                 QStringList{QStringLiteral("/opt/Benchlight/Benchlight.exe|"
                                            "https://www.karnelo.example/files/setup.exe|2")});
    }

    // The main window is closed (and so deleted) while a request it made waits for a server that
    // keeps silent or answers only after that: nothing of the window is touched again, nothing
    // is recorded, shown or started.
    void closedWhileARequestWaits_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("answersLate");
        for (const char* request :
             {"update check", "connection test", "update information", "updater start"}) {
            QTest::addRow("%s, never answers", request) << request << false;
            QTest::addRow("%s, late answer", request) << request << true;
        }
    }
    void closedWhileARequestWaits() {
        QFETCH(QString, request);
        QFETCH(bool, answersLate);
        LoopbackHttpServer server;
        const QString package = server.url(QStringLiteral("/files/setup.exe")).toString();
        const QByteArray minorUpdate =
            "{\"version\": \"2027.1.0.5\", \"minor\": true, \"package\": \"" + package.toUtf8() +
            "\"}";
        if (request == QLatin1String("connection test"))
            server.enqueue({404, {}, {}}); // no manifest: no update, so the connection is tested
        if (request == QLatin1String("updater start"))
            server.enqueue({200, {}, minorUpdate});
        // The stalled answer carries a valid manifest, so a late reply would have something to
        // record if its callback still ran. It comes after 300 ms or, in the "never answers" rows,
        // not at all.
        LoopbackHttpServer::Answer stalled{200, {}, minorUpdate};
        stalled.noAnswer = !answersLate;
        stalled.delayMs = answersLate ? 300 : 0;
        server.defaultAnswer = stalled;

        MainWindowFixture fixture;
        fixture.touch(QStringLiteral("upd.exe"));
        auto component = std::make_unique<UpdateInfoComponent>(fixture.test.services);
        QVERIFY(
            component->Init(QStringLiteral("26"), QStringLiteral("EN"), server.url().toString()));
        component->SetVersion(QStringLiteral("2026.12.0.1"));
        UpdateInfoComponent* info = component.get();
        fixture.test.run.UpdateInfo = std::move(component);
        MDIForm1& form = fixture.load();

        // The number of the request that has to be left waiting. "connection test" and "updater
        // start" first use up their queued answer, so theirs is the second; the other two stall on
        // the first.
        const int asked =
            request == QLatin1String("updater start") || request == QLatin1String("connection test")
                ? 2
                : 1;
        // The user closes the window as soon as the server has the request.
        QPointer<MDIForm1> window = fixture.window.release();
        // The fixture has released the window, so closing it may delete it without a second delete
        // by the fixture. The QPointer turns null at that moment, whereas form must not be used
        // afterwards.
        window->setAttribute(Qt::WA_DeleteOnClose);
        server.afterRequests(asked, [&window] {
            if (window)
                window->close();
        });
        if (request == QLatin1String("update information")) {
            form.StatusBar_PaneClick(form.statusPanes().warningPane());
        } else if (request == QLatin1String("updater start")) {
            QObject learner;
            bool refreshed = false;
            // This refresh uses the queued answer, so the component knows the package before the
            // updater start is tried. It is the first of the two requests, so the window is still
            // open afterwards.
            info->Refresh(&learner, [&refreshed](bool) { refreshed = true; });
            QTRY_VERIFY(refreshed);
            // The refresh was called on the component and not through the window's timer, so the
            // test records the found version and the finished check itself.
            fixture.test.run.AvailableVersion = QStringLiteral("2027.1.0.5");
            fixture.test.run.UpdateCheckDone = true;
            form.StatusBar_PaneClick(form.statusPanes().versionPane());
        } else {
            for (int tick = 1; tick <= 21; ++tick)
                form.TimerUpdate_Timer();
        }
        QTRY_VERIFY(!window);
        // 600 ms is longer than the 300 ms delay, so a late answer arrives while the event loop
        // runs and would show its effects before the checks below.
        QTest::qWait(600);
        // The count has not grown, so nothing was requested after the window was gone.
        QCOMPARE(server.requests.size(), asked);
        QVERIFY(fixture.test.messages.shown.isEmpty());
        QVERIFY(fixture.test.shell.starts.isEmpty());
        // The updater start case is left out because the test set this flag itself.
        if (request != QLatin1String("updater start"))
            QVERIFY(!fixture.test.run.UpdateCheckDone);
    }
};

QTEST_MAIN(TestUpdateWiring)
#include "tst_updatewiring.moc"
