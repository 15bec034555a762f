/*
 * Runs the main window over a real QtShell and judges a tool start by what it leaves behind: a
 * marker file, the recorded messages and the number of tray balloons. One test goes through a
 * mouse click on the ribbon, the other hands the control straight to CommandBars_Execute.
 */
#include "MainWindowFixture.h"
#include "kit/CommandBars.h"
#include "kit/RibbonButton.h"
#include "kit/RibbonView.h"
#include "kit/TrayIcon.h"
#include "platform/QtShell.h"

#include <QSignalSpy>
#include <QTest>

// Starts a real program through the ribbon, the way the user does.
class TestToolStart : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ribbonButtonStartsTheToolInItsFolder() {
        MainWindowFixture f;
        platform::QtShell shell;
        f.test.services.shell = &shell;
        f.writeTable(QStringLiteral("EN"), {QStringLiteral("1370;;;Starting")});
        const QString toolFolder = f.folder() + QStringLiteral("/qtv");
        QVERIFY(QDir().mkpath(toolFolder));
        QFile tool(toolFolder + QStringLiteral("/qtv.exe"));
        QVERIFY(tool.open(QIODevice::WriteOnly));
        // The script writes the marker to a relative path, so it lands in toolFolder only if the
        // program was started with that folder as its working directory.
        tool.write("#!/bin/sh\necho started > started.marker\n");
        tool.close();
        QVERIFY(tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner));

        MDIForm1& window = f.build();
        QVERIFY(window.Show());
        auto* ribbon = qobject_cast<kit::RibbonView*>(window.menuWidget());
        ribbon->rebuild();
        // The spy must exist before the click, as it counts only signals sent after its creation.
        QSignalSpy balloons(window.trayIcon(), &kit::TrayIcon::balloonShown);

        QTest::mouseClick(ribbon->buttonFor(1412), Qt::LeftButton);

        // The program runs as a separate process, so the marker is polled for up to 5 seconds
        // instead of being checked at once.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(toolFolder + QStringLiteral("/started.marker")),
                                 5000);
        QVERIFY(f.test.messages.shown.isEmpty());
        QCOMPARE(balloons.size(), 1);
    }

    void toolWithoutRunBitIsReported() {
        MainWindowFixture f;
        platform::QtShell shell;
        f.test.services.shell = &shell;
        f.writeTable(QStringLiteral("EN"), {});
        // Unlike the first test, no run permission is set here, so the file exists but cannot be
        // executed.
        f.touch(QStringLiteral("Zv/Zv.exe"));
        MDIForm1& window = f.load();
        QSignalSpy balloons(window.trayIcon(), &kit::TrayIcon::balloonShown);

        window.CommandBars_Execute(window.commandBars()->findControl(1401));

        QCOMPARE(f.test.messages.texts(), QStringList{QStringLiteral("Cannot start: ") +
                                                      f.folder() + QStringLiteral("/Zv/Zv.exe")});
        QCOMPARE(balloons.size(), 0);
    }
};

QTEST_MAIN(TestToolStart)
#include "tst_toolstart.moc"
