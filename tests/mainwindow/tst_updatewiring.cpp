#include "FakeUpdateInfo.h"
#include "MainWindowFixture.h"
#include "kit/CommandBarControl.h"
#include "kit/StatusBar.h"
#include "kit/StatusBarPane.h"
#include "updates/UpdateStatusCheck.h"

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
        fixture.test.run.UpdateInfo.reset(info);
        MDIForm1& form = fixture.load();
        QVERIFY(form.updateTimer()->isActive());
        QVERIFY(form.statusPanes().updateItem() && !form.statusPanes().updateItem()->enabled());

        for (int tick = 1; tick <= 20; ++tick) {
            form.TimerUpdate_Timer();
            QCOMPARE(form.statusPanes().statusBar()->pane(0)->text(), QString::number(tick));
        }
        QVERIFY(!info->calls.contains(QStringLiteral("Refresh")));
        form.TimerUpdate_Timer();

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
        QCOMPARE(info->calls, QStringList{QStringLiteral("ShowInformation")});
    }

    void versionPaneStartsTheUpdater() {
        // No update known and no message yet: the updater start says nothing and starts nothing.
        MainWindowFixture fixture;
        MDIForm1& form = fixture.load();
        form.StatusBar_PaneClick(form.statusPanes().versionPane());
        QVERIFY(fixture.test.shell.starts.isEmpty());
        QVERIFY(fixture.test.messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestUpdateWiring)
#include "tst_updatewiring.moc"
