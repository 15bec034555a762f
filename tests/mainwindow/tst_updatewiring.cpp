#include "FakeUpdateInfo.h"
#include "MainWindowFixture.h"
#include "kit/CommandBarControl.h"
#include "kit/StatusBar.h"
#include "kit/StatusBarPane.h"
#include "updates/Module_Update.h"
#include "updates/UpdateStatusCheck.h"

#include <QTest>
#include <QTimer>

// The main window's update timer, panes and HELP item reach the update status.
class TestUpdateWiring : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() {
        using namespace Module_Update;
        UpdateInfo.reset();
        UpdateTicks = 0;
        UpdateCheckDone = false;
        AvailableVersion.clear();
        UpdateMessage.clear();
    }
    void cleanup() { Module_Update::UpdateInfo.reset(); }

    void versionPaneShowsTheTitleAndVersion() {
        MainWindowFixture fixture;
        MDIForm1& form = fixture.load();
        QVERIFY(form.PaneInformazioniVersione);
        const QString text = form.PaneInformazioniVersione->text();
        QVERIFY2(text.startsWith(QStringLiteral(" Benchlight ")), qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral(".0.") +
                               QString::number(BENCHLIGHT_VERSION_REVISION) + QStringLiteral("  ")),
                 qPrintable(text));
    }

    void twentyFirstTickOffersTheUpdate() {
        auto* info = new FakeUpdateInfo;
        info->available = true;
        info->newVersion = QStringLiteral("2027.1.0.5");
        Module_Update::UpdateInfo.reset(info);
        MainWindowFixture fixture;
        MDIForm1& form = fixture.load();
        QVERIFY(form.TimerUpdate->isActive());
        QVERIFY(form.CercaAggiornamenti && !form.CercaAggiornamenti->enabled());

        for (int tick = 1; tick <= 20; ++tick) {
            form.onUpdateTick();
            QCOMPARE(form.StatusBar->pane(0)->text(), QString::number(tick));
        }
        QVERIFY(!info->calls.contains(QStringLiteral("Refresh")));
        form.onUpdateTick();

        QCOMPARE(info->calls.count(QStringLiteral("Refresh")), 1);
        QVERIFY(!form.TimerUpdate->isActive());
        QCOMPARE(form.StatusBar->pane(0)->text(), QString());
        QCOMPARE(form.PaneInformazioniVersione->iconId(), 2);
        QCOMPARE(form.PaneInformazioniVersione->toolTip(),
                 QStringLiteral("Update available.\r\n2027.1.0.5\r\nClick here for upgrade."));
        QVERIFY(form.CercaAggiornamenti->enabled());
        QCOMPARE(Module_Update::AvailableVersion, QStringLiteral("2027.1.0.5"));
    }

    void noConnectionShowsOnTheWarningPane() {
        auto* info = new FakeUpdateInfo;
        info->connected = false;
        Module_Update::UpdateInfo.reset(info);
        MainWindowFixture fixture;
        MDIForm1& form = fixture.load();
        for (int tick = 1; tick <= 21; ++tick)
            form.onUpdateTick();
        QCOMPARE(form.PaneInformazioniVersioneWarning->text(),
                 QStringLiteral("No internet connection"));
        QVERIFY(!form.CercaAggiornamenti->enabled());
    }

    void warningPaneAsksForTheUpdateInformation() {
        auto* info = new FakeUpdateInfo;
        Module_Update::UpdateInfo.reset(info);
        MainWindowFixture fixture;
        MDIForm1& form = fixture.load();
        form.StatusBar_PaneClick(form.PaneInformazioniVersioneWarning);
        QCOMPARE(info->calls, QStringList{QStringLiteral("ShowInformation")});
    }

    // The HELP update item reaches the component through the dispatcher's row "INFO".
    void updateItemAsksForTheUpdateInformation() {
        auto* info = new FakeUpdateInfo;
        Module_Update::UpdateInfo.reset(info);
        MainWindowFixture fixture;
        MDIForm1& form = fixture.load();
        form.onShowUpdateInformation = nullptr;
        form.CercaAggiornamenti->setEnabled(true);
        form.CercaAggiornamenti->execute();
        QCOMPARE(info->calls, QStringList{QStringLiteral("ShowInformation")});
        QVERIFY(fixture.test.messages.shown.isEmpty());
        QVERIFY(fixture.test.shell.opened.isEmpty());
    }

    void versionPaneStartsTheUpdater() {
        // No update known and no message yet: the updater start says nothing and starts nothing.
        MainWindowFixture fixture;
        MDIForm1& form = fixture.load();
        form.StatusBar_PaneClick(form.PaneInformazioniVersione);
        QVERIFY(fixture.test.shell.starts.isEmpty());
        QVERIFY(fixture.test.messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestUpdateWiring)
#include "tst_updatewiring.moc"
