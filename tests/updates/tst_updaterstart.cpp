/*
 * Checks the network test of a package address and the step that hands an update over to the
 * updater program. Each test takes a Fixture that is ready for a hand-over, changes one or more
 * conditions, calls UrlExists or StartUpdater, and compares what the fake shell, messages and view
 * recorded. Requests go through the real Qt network class to a server on the loopback address. A
 * minor upgrade is started only after its mirror has been tested, so those tests let the event
 * loop run before they compare; a plain hand-over is compared right after the call.
 */
#include "AwaitAnswer.h"
#include "FakeUpdateInfo.h"
#include "FakeUpdateStatusView.h"
#include "LauncherSettings.h"
#include "LoopbackHttpServer.h"
#include "TestFiles.h"
#include "TestServices.h"
#include "platform/QtInternet.h"
#include "platform/QtShell.h"
#include "updates/UpdaterStart.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using LauncherSettings::App;
using LauncherSettings::Section;
const QString Package = QStringLiteral("https://www.karnelo.example/files/setup.exe");

// Tests address on behalf of a window of the test's own; what it answered and the address it
// tested, or no value when no answer came.
std::optional<std::pair<bool, QString>> askAddress(const platform::Services& services,
                                                   const QString& address, int timeoutMs) {
    // The window is passed by pointer and has to outlive the wait, so it is declared outside the
    // call to AwaitAnswer.
    QObject window;
    return AwaitAnswer<std::pair<bool, QString>>(
        [&](std::function<void(std::pair<bool, QString>)> done) {
            // The inner callback copies done, because the answer may come after the outer lambda
            // has returned and its parameter is gone.
            Module_Update::UrlExists(
                services, address, &window,
                [done](bool exists, const QString& tested) {
                    done({exists, tested});
                },
                timeoutMs);
        });
}

} // namespace

// The package-address test and the hand-over to the updater.
class TestUpdaterStart : public QObject {
    Q_OBJECT
private:
    // Describes a run whose check has finished and found an update; only the updater file is
    // missing until addUpdater is called. A test therefore shows the effect of the condition it
    // takes away. The services keep a pointer to the internet member, so both must live equally
    // long.
    struct Fixture {
        Fixture() : internet(platform::QtInternet::Options{platform::QtInternet::Proxy::None, 5}) {
            t.services.internet = &internet;
            t.settings.write(App, Section, QStringLiteral("Path"),
                             QStringLiteral("/opt/Karnelo/Benchlight/Benchlight.exe"));
            t.settings.write(App, Section, QStringLiteral("language"), QStringLiteral("EN"));
            // run.UpdateInfo takes ownership below; info stays as a plain pointer through which
            // tests change the answers. It must not be used once t.run has been replaced.
            info = new FakeUpdateInfo;
            info->available = true;
            info->newVersion = QStringLiteral("2027.1.0.0");
            info->packageUrl = Package;
            t.run.UpdateInfo.reset(info);
            t.run.AvailableVersion = info->newVersion;
            t.run.UpdateMessage = QStringLiteral("Update available.");
            t.run.UpdateCheckDone = true;
        }
        // The script does nothing, as the fake shell only records the start. Left uncalled, the
        // folder has no updater, which is what the "not found" test relies on.
        bool addUpdater(const QString& name = QStringLiteral("upd.exe")) {
            return TestFiles::WriteExecutable(t.folder.filePath(name), "#!/bin/sh\n");
        }
        TestServices t;
        platform::QtInternet internet;
        FakeUpdateStatusView view;
        FakeUpdateInfo* info = nullptr;
    };

private Q_SLOTS:
    // The answer to the last request decides: 302 followed by 200 exists, 301 followed by 404 does
    // not.
    void urlExists_data() {
        QTest::addColumn<QList<int>>("statuses"); // the answers in turn
        QTest::addColumn<bool>("exists");
        QTest::newRow("200") << QList<int>{200} << true;
        QTest::newRow("404") << QList<int>{404} << false;
        QTest::newRow("500") << QList<int>{500} << false;
        QTest::newRow("redirect to 200") << QList<int>{302, 200} << true;
        QTest::newRow("redirect to 404") << QList<int>{301, 404} << false;
    }
    void urlExists() {
        QFETCH(QList<int>, statuses);
        QFETCH(bool, exists);
        Fixture f;
        LoopbackHttpServer server;
        for (int status : statuses) {
            LoopbackHttpServer::Answer answer{status, {}, {}};
            // A redirect needs a target, and it points back at the same server, so the second
            // status in the row answers the followed request.
            if (status == 301 || status == 302)
                answer.headers.append({"Location", server.url("/files/moved.zip").toEncoded()});
            server.enqueue(answer);
        }
        // Qt may ask the redirect's target more than once; it gets the same answer each time.
        server.defaultAnswer.status = statuses.last();
        const QString given = server.url("/files/upd/setup.zip").toString();
        const auto answer = askAddress(f.t.services, given, 2000);
        QVERIFY(answer);
        QCOMPARE(answer->first, exists);
        // Even after a redirect the reported address is the one that was asked for, not
        // "/files/moved.zip".
        QCOMPARE(answer->second, given);
        QVERIFY(server.requests.size() >= statuses.size());
        QCOMPARE(server.requests[0].path, QByteArray("/files/upd/setup.zip"));
        // The redirected request must be a HEAD as well, so that the test of an address never
        // downloads the package itself.
        for (const auto& request : server.requests)
            QCOMPARE(request.method, QByteArray("HEAD"));
        if (statuses.size() > 1)
            QCOMPARE(server.requests.last().path, QByteArray("/files/moved.zip"));
    }

    // A failed connection must still produce an answer, namely "does not exist"; without one the
    // caller would wait for ever.
    void urlExistsRefusedConnection() {
        Fixture f;
        const QString address =
            QStringLiteral("http://127.0.0.1:%1/setup.zip").arg(LoopbackHttpServer::closedPort());
        const auto answer = askAddress(f.t.services, address, 2000);
        QVERIFY(answer);
        QVERIFY(!answer->first);
    }

    // The server takes the request and stays silent, so the limit of 300 ms has to end the wait.
    // The result is an answer of false, not a missing one, and the single request shows that the
    // test is not repeated.
    void urlExistsNoAnswer() {
        Fixture f;
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer silent;
        silent.noAnswer = true;
        server.defaultAnswer = silent;
        const auto answer = askAddress(f.t.services, server.url("/setup.zip").toString(), 300);
        QVERIFY(answer);
        QVERIFY(!answer->first);
        QCOMPARE(server.requests.size(), 1);
    }

    void urlExistsPrefixesHttp() {
        Fixture f;
        LoopbackHttpServer server;
        const auto answer = askAddress(
            f.t.services, QStringLiteral("127.0.0.1:%1/setup.zip").arg(server.port()), 2000);
        QVERIFY(answer);
        QVERIFY(answer->first);
        QCOMPARE(answer->second,
                 QStringLiteral("http://127.0.0.1:%1/setup.zip").arg(server.port()));
    }

    // The scheme is recognised whatever its case, so nothing is put in front and the spelling is
    // kept. Nothing needs to listen for this: the connection fails and only the returned text
    // matters.
    void urlExistsKeepsHttpAndHttps_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("HTTP in capitals") << "HTTP://127.0.0.1:%1/setup.zip";
        QTest::newRow("https") << "https://127.0.0.1:%1/setup.zip";
        QTest::newRow("Https") << "Https://127.0.0.1:%1/setup.zip";
    }
    void urlExistsKeepsHttpAndHttps() {
        QFETCH(QString, address);
        Fixture f;
        const QString given = address.arg(LoopbackHttpServer::closedPort());
        const auto answer = askAddress(f.t.services, given, 2000);
        QVERIFY(answer);
        QVERIFY(!answer->first);
        QCOMPARE(answer->second, given);
    }

    void clickBeforeTheCheckDoesNothing() {
        Fixture f;
        // Replacing the whole state also destroys the fixture's UpdateInfo, so f.info must not be
        // used from here on. A fresh state has no message to repeat, which is why the click stays
        // silent.
        f.t.run = RunState();
        Module_Update::StartUpdater(f.t.services, f.t.run, f.view);
        QVERIFY(f.t.messages.shown.isEmpty());
        QVERIFY(f.t.shell.starts.isEmpty());
        QCOMPARE(f.view.closes, 0);
    }

    void clickWithoutUpdateRepeatsTheMessage_data() {
        QTest::addColumn<QString>("message");
        QTest::newRow("no update") << "No updates available";
        QTest::newRow("no connection") << "No internet connection";
    }
    void clickWithoutUpdateRepeatsTheMessage() {
        QFETCH(QString, message);
        Fixture f;
        // The check is still marked as done and the package address is still valid; the empty
        // version is what tells StartUpdater that there is no update.
        f.t.run.AvailableVersion.clear();
        f.t.run.UpdateMessage = message;
        Module_Update::StartUpdater(f.t.services, f.t.run, f.view);
        QCOMPARE(f.t.messages.texts(), QStringList({message}));
        QCOMPARE(f.t.messages.shown[0].icon, platform::Messages::Icon::Information);
        QCOMPARE(f.t.messages.shown[0].buttons, platform::Messages::Buttons::Ok);
        QCOMPARE(f.t.messages.shown[0].title, QStringLiteral("Benchlight"));
        QVERIFY(f.t.shell.starts.isEmpty());
        QCOMPARE(f.view.closes, 0);
    }

    void versionWithoutCheckIsNoUpdate() {
        Fixture f;
        QVERIFY(f.addUpdater());
        // A version alone is not enough. With the check not done, a fixed text is shown and not
        // the stored "Update available.", even though the updater file is there.
        f.t.run.UpdateCheckDone = false;
        Module_Update::StartUpdater(f.t.services, f.t.run, f.view);
        QCOMPARE(f.t.messages.texts(), QStringList({"No updates avaible."}));
        QVERIFY(f.t.shell.starts.isEmpty());
    }

    void handsOverAndCloses_data() {
        QTest::addColumn<QString>("language"); // "-": no setting
        QTest::addColumn<QString>("flag");
        QTest::newRow("EN") << "EN"
                            << "2";
        QTest::newRow("IT") << "IT"
                            << "1";
        QTest::newRow("it in lower case") << "it"
                                          << "2";
        // A missing setting counts like "IT" and gives "1", whereas a present value other than
        // "IT" gives "2".
        QTest::newRow("no language setting") << "-"
                                             << "1";
    }
    void handsOverAndCloses() {
        QFETCH(QString, language);
        QFETCH(QString, flag);
        Fixture f;
        // The key is removed, not written as an empty text, because an empty value would still be
        // a setting that is present.
        if (language == QLatin1String("-"))
            f.t.settings.values.remove(FakeSettingsStore::address(App, Section, "language"));
        else
            f.t.settings.write(App, Section, QStringLiteral("language"), language);
        QVERIFY(f.addUpdater());
        Module_Update::StartUpdater(f.t.services, f.t.run, f.view);
        QVERIFY(f.t.messages.shown.isEmpty());
        QCOMPARE(f.t.shell.starts.size(), 1);
        QCOMPARE(f.t.shell.starts[0].program, f.t.folder.filePath("upd.exe"));
        // The list has one element: path, address and flag travel as a single argument joined by
        // pipes, not as three arguments.
        QCOMPARE(f.t.shell.starts[0].arguments,
                 QStringList({"/opt/Karnelo/Benchlight/Benchlight.exe|" + Package + "|" + flag}));
        QCOMPARE(f.t.shell.starts[0].workingFolder, f.t.folder.path());
        QCOMPARE(f.view.closes, 1);
    }

    // The search ignores case, but the program started carries the name found in the folder. On a
    // file system that tells case apart, starting "upd.exe" would miss "UPD.EXE".
    void updaterFoundWhateverItsCase() {
        Fixture f;
        QVERIFY(f.addUpdater(QStringLiteral("UPD.EXE")));
        Module_Update::StartUpdater(f.t.services, f.t.run, f.view);
        QCOMPARE(f.t.shell.starts.size(), 1);
        QCOMPARE(f.t.shell.starts[0].program, f.t.folder.filePath("UPD.EXE"));
    }

    void missingUpdaterKeepsTheLauncherOpen() {
        Fixture f;
        QVERIFY(QDir(f.t.folder.path()).mkdir("upd.exe")); // a folder is no updater
        Module_Update::StartUpdater(f.t.services, f.t.run, f.view);
        QCOMPARE(f.t.messages.texts(), QStringList({"File UPD.exe not found."}));
        QCOMPARE(f.t.messages.shown[0].icon, platform::Messages::Icon::Information);
        QVERIFY(f.t.shell.starts.isEmpty());
        QCOMPARE(f.view.closes, 0);
    }

    void failedStartKeepsTheLauncherOpen() {
        Fixture f;
        QVERIFY(f.addUpdater());
        // The fake still records the start but reports that it failed. The view may close only
        // after a successful start, otherwise the user would be left with neither the launcher nor
        // the updater.
        f.t.shell.startResult = false;
        Module_Update::StartUpdater(f.t.services, f.t.run, f.view);
        QCOMPARE(f.t.shell.starts.size(), 1);
        QCOMPARE(f.t.messages.texts(), QStringList({"File UPD.exe could not be started."}));
        QCOMPARE(f.view.closes, 0);
    }

    // An address that must not be passed on is treated like no update at all: the same box is
    // shown, nothing is started and the view stays open.
    void refusedPackageAddress_data() {
        QTest::addColumn<QString>("package");
        QTest::addColumn<bool>("fails");
        QTest::newRow("pipe") << "https://www.karnelo.example/a|b.exe" << false;
        QTest::newRow("blank") << "https://www.karnelo.example/a b.exe" << false;
        QTest::newRow("ftp") << "ftp://www.karnelo.example/setup.exe" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("option-like") << "--install=/tmp/x" << false;
        // The address itself is good here; reading it from the component gives no value, and that
        // ends in the same refusal.
        QTest::newRow("address cannot be read") << Package << true;
    }
    void refusedPackageAddress() {
        QFETCH(QString, package);
        QFETCH(bool, fails);
        Fixture f;
        QVERIFY(f.addUpdater());
        f.info->packageUrl = package;
        if (fails)
            f.info->failing = {QStringLiteral("PackageUrl")};
        Module_Update::StartUpdater(f.t.services, f.t.run, f.view);
        QCOMPARE(f.t.messages.texts(), QStringList({"No updates avaible."}));
        QVERIFY(f.t.shell.starts.isEmpty());
        QCOMPARE(f.view.closes, 0);
    }

    // The package address is valid and the updater exists, so the pipe in the launcher's own path
    // is the only reason left to refuse.
    void pipeInLauncherPathRefused() {
        Fixture f;
        QVERIFY(f.addUpdater());
        f.t.settings.write(App, Section, QStringLiteral("Path"), QStringLiteral("/opt/a|b/B.exe"));
        Module_Update::StartUpdater(f.t.services, f.t.run, f.view);
        QVERIFY(f.t.shell.starts.isEmpty());
        QCOMPARE(f.view.closes, 0);
    }

    // A minor upgrade prefers the mirror, but only when it answers with success. With 404 or 500
    // the original package address is handed over, so a missing mirror never prevents the update.
    void mirrorOfAMinorUpgrade_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("minorFails");
        QTest::addColumn<bool>("mirrorUsed");
        QTest::newRow("mirror answers 200") << 200 << false << true;
        QTest::newRow("mirror missing") << 404 << false << false;
        QTest::newRow("mirror fails") << 500 << false << false;
        // An unreadable flag counts as "not minor": the mirror is not even asked, although it
        // would have answered 200.
        QTest::newRow("minor flag cannot be read") << 200 << true << false;
    }
    void mirrorOfAMinorUpgrade() {
        QFETCH(int, status);
        QFETCH(bool, minorFails);
        QFETCH(bool, mirrorUsed);
        Fixture f;
        LoopbackHttpServer server;
        server.enqueue({status, {}, {}});
        QVERIFY(f.addUpdater());
        f.info->minor = true;
        if (minorFails)
            f.info->failing = {QStringLiteral("MinorUpgrade")};
        const QString package = server.url("/files/setup.exe").toString();
        const QString mirror = server.url("/files/upd/setup.zip").toString();
        f.info->packageUrl = package;
        Module_Update::StartUpdater(f.t.services, f.t.run, f.view);

        // StartUpdater returns before the mirror has answered, so the start is polled for while
        // the event loop delivers the reply.
        QTRY_COMPARE(f.t.shell.starts.size(), 1);
        QCOMPARE(server.requests.size(), minorFails ? 0 : 1);
        if (!minorFails) {
            QCOMPARE(server.requests[0].method, QByteArray("HEAD"));
            QCOMPARE(server.requests[0].path, QByteArray("/files/upd/setup.zip"));
        }
        QCOMPARE(f.t.shell.starts.size(), 1);
        // The last field is "2" because the fixture sets the language to "EN".
        QCOMPARE(f.t.shell.starts[0].arguments,
                 QStringList({"/opt/Karnelo/Benchlight/Benchlight.exe|" +
                              (mirrorUsed ? mirror : package) + "|2"}));
        QCOMPARE(f.view.closes, 1);
    }

    // The real shell starts a script standing for upd.exe in a folder whose path holds a blank.
    void updaterReceivesOneArgument() {
        Fixture f;
        platform::QtShell shell;
        f.t.services.shell = &shell;
        const QString folder = f.t.folder.filePath("Karnelo Benchlight");
        QVERIFY(QDir().mkpath(folder));
        // The updater is looked for in the launcher folder, so moving that folder makes
        // StartUpdater find the script written below.
        f.t.services.launcherFolder = folder;
        const QString launcher = folder + "/Benchlight.exe";
        f.t.settings.write(App, Section, QStringLiteral("Path"), launcher);
        f.t.settings.write(App, Section, QStringLiteral("language"), QStringLiteral("IT"));
        // The script writes the number of its arguments, each argument and its working folder. It
        // writes to args.tmp and renames the file at the end, so the wait for args.txt cannot see
        // half-written text.
        QVERIFY(TestFiles::WriteExecutable(
            folder + "/upd.exe", "#!/bin/sh\n"
                                 "out=\"$(dirname \"$0\")\"\n"
                                 "{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; pwd; } > "
                                 "\"$out/args.tmp\"\n"
                                 "mv \"$out/args.tmp\" \"$out/args.txt\"\n"));

        Module_Update::StartUpdater(f.t.services, f.t.run, f.view);
        QVERIFY(f.t.messages.shown.isEmpty());
        // The view closes as soon as the start has succeeded; the launcher does not wait for the
        // script to finish.
        QCOMPARE(f.view.closes, 1);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(folder + "/args.txt"), 10000);
        QFile args(folder + "/args.txt");
        QVERIFY(args.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(args.readAll()).split('\n', Qt::SkipEmptyParts);
        // The leading "1" proves that the blank in the folder name did not split the argument; the
        // last line is the working folder. The "1" after the pipe is the flag for "IT".
        QCOMPARE(lines, QStringList({"1", launcher + "|" + Package + "|1", folder}));
    }

    // The absence of the updater is also reported with the real shell, with the same text as with
    // the fake.
    void missingUpdaterWithTheRealShell() {
        Fixture f;
        platform::QtShell shell;
        f.t.services.shell = &shell;
        Module_Update::StartUpdater(f.t.services, f.t.run, f.view);
        QCOMPARE(f.t.messages.texts(), QStringList({"File UPD.exe not found."}));
        QCOMPARE(f.view.closes, 0);
    }

    // The main window goes away while the mirror of a minor upgrade is tested, on a server that
    // keeps silent or answers only after that: nothing is started, shown or closed.
    void windowGoneWhileTheMirrorIsTested_data() {
        QTest::addColumn<bool>("answersLate");
        QTest::newRow("never answers") << false;
        QTest::newRow("late answer") << true;
    }
    void windowGoneWhileTheMirrorIsTested() {
        QFETCH(bool, answersLate);
        Fixture f;
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer answer{200, {}, {}};
        // Either the server never replies, or it replies after 300 ms, when the view is already
        // gone.
        answer.noAnswer = !answersLate;
        answer.delayMs = answersLate ? 300 : 0;
        server.enqueue(answer);
        QVERIFY(f.addUpdater());
        f.info->minor = true;
        f.info->packageUrl = server.url("/files/setup.exe").toString();
        // The view is held by a pointer of its own, not taken from the fixture, so that it can be
        // destroyed in the middle of the call.
        auto view = std::make_unique<FakeUpdateStatusView>();
        // Registered before the start, so the view disappears once the mirror request has reached
        // the server and its answer is still pending.
        server.afterRequests(1, [&view] { view.reset(); });
        Module_Update::StartUpdater(f.t.services, f.t.run, *view);
        QTRY_VERIFY(!view);
        // 600 ms is twice the delay of the late answer, so that answer has had time to arrive
        // before the checks below.
        QTest::qWait(600);
        QVERIFY(f.t.shell.starts.isEmpty());
        QVERIFY(f.t.messages.shown.isEmpty());
    }
};

QTEST_MAIN(TestUpdaterStart)
#include "tst_updaterstart.moc"
