/*
 * Checks the update check that runs once, driven by timer ticks. UpdateStatusTick writes its count
 * to the first pane for twenty calls; the twenty-first stops the timer, refreshes the component,
 * asks for an update and, when there is none, tests the connection. The outcome goes into
 * RunState, which the click on the update item reads later, and into the view. The tests call the
 * tick themselves, so no real timer is involved. Most use a fake component that answers at once or
 * on request; the last uses the real component with a loopback server.
 */
#include "FakeUpdateInfo.h"
#include "FakeUpdateStatusView.h"
#include "LoopbackHttpServer.h"
#include "TestServices.h"
#include "core/RunState.h"
#include "updates/UpdateInfoComponent.h"
#include "updates/UpdateStatusCheck.h"

#include <QTest>

namespace {

// Runs the first twenty ticks, which only count.
void countTwentyTicks(RunState& run, FakeUpdateStatusView& view) {
    // A tick returns true as long as the timer should go on. The twenty-first, which returns
    // false, is left to the test.
    for (int i = 1; i <= 20; ++i)
        QVERIFY(Module_Update::UpdateStatusTick(run, view));
}

// A component whose new-version text can be read only on some of the calls.
class FlakyNewVersionInfo : public FakeUpdateInfo {
public:
    // The base is asked on every call, also on the failing one, so its own behaviour is kept. The
    // counter goes up before it is compared: failingCall 1 means the first call, and the default 0
    // never matches.
    std::optional<QString> NewVersion() override {
        const auto version = FakeUpdateInfo::NewVersion();
        return ++newVersionCalls == failingCall ? std::nullopt : version;
    }
    int failingCall = 0;
    int newVersionCalls = 0;
};

// The middle line is the version the fake reports, so a match also proves that the version was
// read for the message.
const QString UpdateText =
    QStringLiteral("Update available.\r\n2027.1.0.0\r\nClick here for upgrade.");

} // namespace

// The once-per-run update check driven by the main window's one-second timer.
class TestUpdateStatus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void countsTwentyTicksThenChecksOnce() {
        RunState run;
        FakeUpdateStatusView view;
        auto* info = new FakeUpdateInfo;
        // The run state owns the component from here on; info remains valid only as long as run
        // keeps it.
        run.UpdateInfo.reset(info);

        countTwentyTicks(run, view);
        QStringList counting;
        for (int i = 1; i <= 20; ++i)
            counting.append(QString::number(i));
        QCOMPARE(view.firstPaneTexts, counting);
        QVERIFY(info->calls.isEmpty());
        QCOMPARE(view.timerStops, 0);
        QVERIFY(!run.UpdateCheckDone);

        QVERIFY(!Module_Update::UpdateStatusTick(run, view));
        // The first twenty entries are the counts. The check then shows "21" while it works and an
        // empty text when it has finished.
        QCOMPARE(view.firstPaneTexts.mid(20), QStringList({"21", ""}));
        QCOMPARE(info->calls, QStringList({"Refresh", "UpdateAvailable", "TestConnection"}));
        QCOMPARE(view.timerStops, 1);
        QVERIFY(run.UpdateCheckDone);
        QCOMPARE(run.UpdateTicks, 21);

        // The timer stays stopped; a stray tick never checks a second time.
        QVERIFY(!Module_Update::UpdateStatusTick(run, view));
        QCOMPARE(info->calls.count("Refresh"), 1);
        // The stray tick must not write "22" either, so the last entry is still the empty text.
        QCOMPARE(view.firstPaneTexts.last(), QString());
    }

    void timerIsStoppedBeforeTheWait() {
        RunState run;
        FakeUpdateStatusView view;
        auto* info = new FakeUpdateInfo;
        // The fake now keeps its answers back until answerHeld is called, which makes the time
        // between question and answer visible.
        info->holdAnswers = true;
        run.UpdateInfo.reset(info);
        countTwentyTicks(run, view);

        QVERIFY(!Module_Update::UpdateStatusTick(run, view));
        // Until the refresh answers, nothing else is asked and the pane shows 21.
        QCOMPARE(info->calls, QStringList({"Refresh"}));
        QCOMPARE(view.firstPaneTexts.mid(20), QStringList({"21"}));
        QVERIFY(!run.UpdateCheckDone);
        // Releasing the refresh carries the check on to the connection test, which is held in
        // turn, so the check is not done until the second release.
        info->answerHeld();
        QCOMPARE(info->calls, QStringList({"Refresh", "UpdateAvailable", "TestConnection"}));
        QVERIFY(!run.UpdateCheckDone);
        info->answerHeld();

        QVERIFY(run.UpdateCheckDone);
        QCOMPARE(info->calls.count("Refresh"), 1);
        QCOMPARE(view.firstPaneTexts.mid(20), QStringList({"21", ""}));
        // The stop must follow directly after the pane shows 21. If the timer kept running during
        // the wait, further ticks would arrive while the check is still open.
        QCOMPARE(view.events.indexOf("stop timer"), view.events.indexOf("pane:21") + 1);
        QCOMPARE(run.UpdateTicks, 21);
    }

    void outcome_data() {
        QTest::addColumn<bool>("withComponent");
        QTest::addColumn<bool>("available");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QStringList>("failing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("availableVersion");
        QTest::addColumn<QString>("versionPaneTooltip"); // empty: version pane unchanged
        QTest::addColumn<QString>("itemTooltip");        // empty: update item not offered
        QTest::addColumn<QString>("warning");            // empty: warning pane unchanged

        QTest::newRow("update") << true << true << true << QStringList() << UpdateText
                                << "2027.1.0.0" << UpdateText << UpdateText << "";
        // An update found outweighs the connection: its message is shown although the connection
        // would be reported as missing.
        QTest::newRow("update without connection test")
            << true << true << false << QStringList() << UpdateText << "2027.1.0.0" << UpdateText
            << UpdateText << "";
        QTest::newRow("no update")
            << true << false << true << QStringList() << "No updates available"
            << ""
            << ""
            << ""
            << "";
        QTest::newRow("no connection")
            << true << false << false << QStringList() << "No internet connection"
            << ""
            << ""
            << ""
            << "No internet connection";
        // A failed refresh does not end the check; the questions after it are still asked and
        // their answers count.
        QTest::newRow("refresh fails")
            << true << true << true << QStringList({"Refresh"}) << UpdateText << "2027.1.0.0"
            << UpdateText << UpdateText << "";
        // With the update question unanswered the connection decides, and since it is there the
        // text is "No updates available".
        QTest::newRow("update question fails counts as no")
            << true << true << true << QStringList({"UpdateAvailable"}) << "No updates available"
            << ""
            << ""
            << ""
            << "";
        QTest::newRow("connection test fails counts as no")
            << true << false << true << QStringList({"TestConnection"}) << "No internet connection"
            << ""
            << ""
            << ""
            << "No internet connection";
        QTest::newRow("every operation fails")
            << true << true << true
            << QStringList({"Refresh", "UpdateAvailable", "NewVersion", "TestConnection"})
            << "No internet connection"
            << ""
            << ""
            << ""
            << "No internet connection";
        // The update is there but its version is not: the item is still offered and the tooltips
        // are set, with a plain text that ends in a full stop, and the stored version stays empty.
        QTest::newRow("new version cannot be read")
            << true << true << true << QStringList({"NewVersion"}) << "No updates available."
            << ""
            << "No updates available."
            << "No updates available."
            << "";
        // Without a component there is nobody to ask, and the result is the same as for a missing
        // connection, warning included.
        QTest::newRow("component not created yet")
            << false << false << false << QStringList() << "No internet connection"
            << ""
            << ""
            << ""
            << "No internet connection";
    }
    void outcome() {
        QFETCH(bool, withComponent);
        QFETCH(bool, available);
        QFETCH(bool, connected);
        QFETCH(QStringList, failing);
        QFETCH(QString, message);
        QFETCH(QString, availableVersion);
        QFETCH(QString, versionPaneTooltip);
        QFETCH(QString, itemTooltip);
        QFETCH(QString, warning);

        RunState run;
        FakeUpdateStatusView view;
        // Otherwise run.UpdateInfo stays null, the state before the component has been created.
        if (withComponent) {
            auto* info = new FakeUpdateInfo;
            info->available = available;
            info->connected = connected;
            info->newVersion = QStringLiteral("2027.1.0.0");
            info->failing = failing;
            run.UpdateInfo.reset(info);
        }
        countTwentyTicks(run, view);
        QVERIFY(!Module_Update::UpdateStatusTick(run, view));

        QCOMPARE(run.UpdateMessage, message);
        QCOMPARE(run.AvailableVersion, availableVersion);
        QVERIFY(run.UpdateCheckDone);
        QCOMPARE(view.versionPaneTooltip, versionPaneTooltip);
        // The icon changes together with the tooltip: 2 when the pane is set, 0 when it is left
        // alone.
        QCOMPARE(view.versionPaneIcon, versionPaneTooltip.isEmpty() ? 0 : 2);
        QCOMPARE(view.updateItemTooltip, itemTooltip);
        QCOMPARE(view.warningText, warning);
        QCOMPARE(view.firstPaneTexts.last(), QString());
        QCOMPARE(view.timerStops, 1);
        QCOMPARE(view.closes, 0);
    }

    // The version is read twice, first for RunState::AvailableVersion and then for the message,
    // and each read can fail by itself. The stored version and the shown one may therefore differ.
    void oneNewVersionOfTwoFails_data() {
        QTest::addColumn<int>("failingCall");
        QTest::addColumn<QString>("availableVersion");
        QTest::addColumn<QString>("message");
        QTest::newRow("first fails: the version stays as it was")
            << 1 << "2026.1.0.0" << UpdateText;
        QTest::newRow("second fails: the plain message") << 2 << "2027.1.0.0"
                                                         << "No updates available.";
    }
    void oneNewVersionOfTwoFails() {
        QFETCH(int, failingCall);
        QFETCH(QString, availableVersion);
        QFETCH(QString, message);
        RunState run;
        FakeUpdateStatusView view;
        auto* info = new FlakyNewVersionInfo;
        info->available = true;
        info->newVersion = QStringLiteral("2027.1.0.0");
        info->failingCall = failingCall;
        run.UpdateInfo.reset(info);
        // An older version is stored beforehand, so that "left as it was" can be told from
        // "cleared" when the first read fails.
        run.AvailableVersion = QStringLiteral("2026.1.0.0");
        countTwentyTicks(run, view);
        QVERIFY(!Module_Update::UpdateStatusTick(run, view));

        // Exactly two reads are expected; a third would shift what failingCall refers to.
        QCOMPARE(info->newVersionCalls, 2);
        QCOMPARE(run.AvailableVersion, availableVersion);
        QCOMPARE(run.UpdateMessage, message);
        QCOMPARE(view.versionPaneTooltip, message);
        QCOMPARE(view.versionPaneIcon, 2);
        QCOMPARE(view.updateItemTooltip, message);
        QCOMPARE(view.warningText, QString());
        QVERIFY(run.UpdateCheckDone);
    }

    // The window goes away while the check waits for a server that keeps silent, or that
    // answers only after that: nothing reaches the view that is gone, and no outcome is recorded.
    void windowGoneWhileTheCheckWaits_data() {
        QTest::addColumn<bool>("duringConnectionTest");
        QTest::addColumn<bool>("answersLate");
        QTest::newRow("refresh, never answers") << false << false;
        QTest::newRow("refresh, late answer") << false << true;
        QTest::newRow("connection test, never answers") << true << false;
        QTest::newRow("connection test, late answer") << true << true;
    }
    void windowGoneWhileTheCheckWaits() {
        QFETCH(bool, duringConnectionTest);
        QFETCH(bool, answersLate);
        TestServices t;
        LoopbackHttpServer server;
        if (duringConnectionTest)
            server.enqueue({404, {}, {}}); // no manifest: no update, so the connection is tested
        LoopbackHttpServer::Answer stalled{200, {}, "{}"};
        stalled.noAnswer = !answersLate;
        stalled.delayMs = answersLate ? 300 : 0;
        server.defaultAnswer = stalled;
        // The real component is used here because the point is a network request that is still
        // open when the view goes away.
        auto component =
            std::make_unique<UpdateInfoComponent>(t.services, UpdateInfoComponent::TimeOuts{});
        QVERIFY(
            component->Init(QStringLiteral("26"), QStringLiteral("EN"), server.url().toString()));
        component->SetVersion(QStringLiteral("2026.12.0.1"));
        t.run.UpdateInfo = std::move(component);

        auto view = std::make_unique<FakeUpdateStatusView>();
        // The refresh is the first request and the connection test the second, so the view is
        // destroyed on request 1 or 2, while that one is unanswered.
        server.afterRequests(duringConnectionTest ? 2 : 1, [&view] { view.reset(); });
        countTwentyTicks(t.run, *view);
        QVERIFY(!Module_Update::UpdateStatusTick(t.run, *view));
        QTRY_VERIFY(!view);
        // Waits well past the 300 ms of the late answer, so an answer that still reached the view
        // or the run state would show up below.
        QTest::qWait(600);
        QVERIFY(!t.run.UpdateCheckDone);
        QCOMPARE(t.run.UpdateMessage, QString());
        // The count also shows that the check did not go on: after a late refresh answer no
        // connection test is sent for a window that is gone.
        QCOMPARE(server.requests.size(), duringConnectionTest ? 2 : 1);
    }
};

QTEST_MAIN(TestUpdateStatus)
#include "tst_updatestatus.moc"
