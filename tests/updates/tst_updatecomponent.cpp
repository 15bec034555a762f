/*
 * Serves update manifests over real HTTP on the loopback interface and checks what the component
 * reads from them, what it keeps after a failed refresh and what it shows. A test queues answers
 * on the server, builds the component with Init and SetVersion, and then asks through refresh or
 * testConnection, which wait for the callback, or through ShowInformation, whose box arrives
 * later. Fixture owns services, network, server and component together. The getters answer from
 * the last good manifest, so the order of the queued answers decides what they give.
 */
#include "AwaitAnswer.h"
#include "LoopbackHttpServer.h"
#include "TestServices.h"
#include "platform/QtInternet.h"
#include "updates/UpdateInfoComponent.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTest>

namespace {

const QString Installed = QStringLiteral("2026.12.0.1");

// Joins the values into JSON without escaping, so they must hold no quote or backslash. extra goes
// in before the closing brace and has to bring its own leading comma, as Notes does.
QByteArray manifest(const QByteArray& version, const QByteArray& package,
                    const QByteArray& extra = {}) {
    return "{\"version\": \"" + version + "\", \"package\": \"" + package + "\"" + extra + "}";
}

// One language key is in small letters and one in capitals, while the component is given EN or IT:
// keys match in either case. Without a match the English text is taken.
const QByteArray Notes =
    ", \"minor\": true, \"notes\": {\"en\": \"Faster start.\", \"IT\": \"Avvio più rapido.\"}";

// Refreshes on behalf of a window of the test's own and waits for the answer.
std::optional<bool> refresh(UpdateInfoComponent& info) {
    // Stands for the window that asked and has to outlive the wait, since an answer for a window
    // that is gone is dropped. An empty result means that no answer came, which differs from an
    // answer of false.
    QObject window;
    return AwaitAnswer<bool>(
        [&](std::function<void(bool)> done) { info.Refresh(&window, std::move(done)); });
}

using Connection = std::optional<std::optional<bool>>;

// in_place fills the outer optional even when the inner one is empty. answered(std::nullopt) is
// thus an answer saying that nothing could be tested, whereas a Connection made from std::nullopt
// would mean no answer at all.
Connection answered(std::optional<bool> connected) {
    return Connection(std::in_place, connected);
}

Connection testConnection(UpdateInfoComponent& info) {
    QObject window;
    return AwaitAnswer<std::optional<bool>>([&](std::function<void(std::optional<bool>)> done) {
        info.TestConnection(&window, std::move(done));
    });
}

} // namespace

// The update component against a manifest served on the loopback interface.
class TestUpdateComponent : public QObject {
    Q_OBJECT
private:
    struct Fixture {
        // Without a proxy the requests reach the loopback server even on a machine whose system
        // settings name one.
        Fixture() : internet(platform::QtInternet::Options{platform::QtInternet::Proxy::None, 5}) {
            t.services.internet = &internet;
        }
        // A component pointed at the loopback server, for the launcher's version.
        UpdateInfoComponent& component(const QString& language = QStringLiteral("EN")) {
            info = std::make_unique<UpdateInfoComponent>(t.services,
                                                         UpdateInfoComponent::TimeOuts{2000, 1000});
            info->Init(QStringLiteral("26"), language, server.url().toString());
            info->SetVersion(Installed);
            return *info;
        }
        // Members are destroyed in reverse order, so the component goes first, before the server,
        // the network and the services that it uses. Keep info last.
        TestServices t;
        platform::QtInternet internet;
        LoopbackHttpServer server;
        std::unique_ptr<UpdateInfoComponent> info;
    };

private Q_SLOTS:
    void readsTheProductManifest() {
        Fixture f;
        f.server.enqueue(
            {200,
             {},
             manifest("2026.12.0.2", "https://www.karnelo.example/files/setup.exe", Notes)});
        UpdateInfoComponent& info = f.component();
        QCOMPARE(refresh(info), std::optional<bool>(true));
        QCOMPARE(f.server.requests.size(), 1);
        QCOMPARE(f.server.requests[0].method, QByteArray("GET"));
        QCOMPARE(f.server.requests[0].path, QByteArray("/updates/26.json"));
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(true));
        QCOMPARE(info.NewVersion(), std::optional<QString>(QStringLiteral("2026.12.0.2")));
        QCOMPARE(info.PackageUrl(), std::optional<QString>(QStringLiteral(
                                        "https://www.karnelo.example/files/setup.exe")));
        QCOMPARE(info.MinorUpgrade(), std::optional<bool>(true));
    }

    // Parts are compared as numbers from left to right, and the first that differs decides. Fewer
    // than four parts are accepted: 2027 is newer by its first part alone.
    void comparesVersions_data() {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("available");
        QTest::newRow("newer revision") << QByteArray("2026.12.0.2") << true;
        QTest::newRow("newer major") << QByteArray("2027") << true;
        QTest::newRow("equal") << QByteArray("2026.12.0.1") << false;
        QTest::newRow("equal, parts missing") << QByteArray("2026.12.0") << false;
        QTest::newRow("older") << QByteArray("2026.11.9.9") << false;
        QTest::newRow("older though longer as text") << QByteArray("2026.1.99.99") << false;
        // 100 is above 12 as a number, though as text it sorts before it.
        QTest::newRow("newer though shorter as text") << QByteArray("2026.100.0.0") << true;
        // 65548 is 65536 + 12: cut to 16 bits it would become 12, and 2026.12.0.0 would look older
        // than the installed version.
        QTest::newRow("newer beyond 16 bits") << QByteArray("2026.65548.0.0") << true;
    }
    void comparesVersions() {
        QFETCH(QByteArray, version);
        QFETCH(bool, available);
        Fixture f;
        f.server.enqueue({200, {}, manifest(version, "https://www.karnelo.example/s.exe")});
        UpdateInfoComponent& info = f.component();
        QCOMPARE(refresh(info), std::optional<bool>(true));
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(available));
        QCOMPARE(info.NewVersion(), std::optional<QString>(QString::fromLatin1(version)));
        QCOMPARE(info.MinorUpgrade(), std::optional<bool>(false));
    }

    // Rows built with ok spoil one point and keep the rest good, so the refusal can only come from
    // that point. A manifest is refused as a whole; no field is taken over from one with a bad
    // field.
    void refusedManifests_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        const QByteArray ok = "https://www.karnelo.example/s.exe";
        QTest::newRow("not json") << 200 << QByteArray("<html>update</html>");
        QTest::newRow("empty") << 200 << QByteArray();
        QTest::newRow("array") << 200 << QByteArray("[\"2027.0.0.0\"]");
        QTest::newRow("no version") << 200 << QByteArray("{\"package\": \"" + ok + "\"}");
        QTest::newRow("version as number")
            << 200 << QByteArray("{\"version\": 2027, \"package\": \"" + ok + "\"}");
        QTest::newRow("unreadable version") << 200 << manifest("2027.x", ok);
        QTest::newRow("five parts") << 200 << manifest("2027.0.0.0.1", ok);
        QTest::newRow("no package") << 200 << QByteArray("{\"version\": \"2027.0.0.0\"}");
        QTest::newRow("ftp package")
            << 200 << manifest("2027.0.0.0", "ftp://www.karnelo.example/s.exe");
        QTest::newRow("relative package") << 200 << manifest("2027.0.0.0", "files/s.exe");
        QTest::newRow("pipe in package")
            << 200 << manifest("2027.0.0.0", "https://h.example/s.exe|x");
        QTest::newRow("blank in package")
            << 200 << manifest("2027.0.0.0", "https://h.example/a b.exe");
        QTest::newRow("minor as text") << 200 << manifest("2027.0.0.0", ok, ", \"minor\": \"yes\"");
        QTest::newRow("notes as text") << 200 << manifest("2027.0.0.0", ok, ", \"notes\": \"new\"");
        QTest::newRow("404") << 404 << manifest("2027.0.0.0", ok);
        QTest::newRow("500") << 500 << manifest("2027.0.0.0", ok);
        // Valid JSON with 71680 letters in an extra member; its size is what gets it refused.
        QTest::newRow("too large")
            << 200 << manifest("2027.0.0.0", ok, ", \"x\": \"" + QByteArray(70 * 1024, 'x') + "\"");
    }
    void refusedManifests() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Fixture f;
        // The first answer differs from the refused ones where it can be seen: good.exe against
        // s.exe, and minor true where a manifest without it gives false. By the version alone,
        // often 2027.0.0.0 in both, a wrong takeover would stay hidden.
        f.server.enqueue(
            {200, {}, manifest("2027.0.0.0", "https://www.karnelo.example/good.exe", Notes)});
        f.server.enqueue({status, {}, body});
        UpdateInfoComponent& info = f.component();
        QCOMPARE(refresh(info), std::optional<bool>(true));
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(true));

        // A refused answer keeps what the earlier one said.
        QCOMPARE(refresh(info), std::optional<bool>(false));
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(true));
        QCOMPARE(info.NewVersion(), std::optional<QString>(QStringLiteral("2027.0.0.0")));
        QCOMPARE(info.PackageUrl(),
                 std::optional<QString>(QStringLiteral("https://www.karnelo.example/good.exe")));
        QCOMPARE(info.MinorUpgrade(), std::optional<bool>(true));
    }

    void failedRefreshKeepsTheLastGoodAnswer_data() {
        QTest::addColumn<bool>("serverDown");
        QTest::newRow("no answer") << false;
        QTest::newRow("server down") << true;
    }
    void failedRefreshKeepsTheLastGoodAnswer() {
        QFETCH(bool, serverDown);
        Fixture f;
        // A server of its own instead of the fixture's, because it has to be destroyed between the
        // two refreshes.
        auto server = std::make_unique<LoopbackHttpServer>();
        server->enqueue({200, {}, manifest("2027.0.0.0", "https://h.example/good.exe")});
        LoopbackHttpServer::Answer silent;
        // The request is taken and left open, so the component's time-out has to end it; with the
        // server down the connection fails instead.
        silent.noAnswer = true;
        server->enqueue(silent);
        UpdateInfoComponent info(f.t.services, {500, 500});
        QVERIFY(info.Init(QStringLiteral("26"), QStringLiteral("EN"), server->url().toString()));
        info.SetVersion(Installed);
        QCOMPARE(refresh(info), std::optional<bool>(true));
        if (serverDown)
            server.reset();
        QCOMPARE(refresh(info), std::optional<bool>(false));
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(true));
        QCOMPARE(info.NewVersion(), std::optional<QString>(QStringLiteral("2027.0.0.0")));
        QCOMPARE(info.PackageUrl(),
                 std::optional<QString>(QStringLiteral("https://h.example/good.exe")));
    }

    // Nothing of the earlier manifest is left after a good one: minor is missing in the second and
    // falls back to false. The package address is given even though equal versions mean no update.
    void answeredRefreshReplacesTheEarlierAnswer() {
        Fixture f;
        f.server.enqueue({200, {}, manifest("2027.0.0.0", "https://h.example/good.exe", Notes)});
        f.server.enqueue({200, {}, manifest("2026.12.0.1", "https://h.example/same.exe")});
        UpdateInfoComponent& info = f.component();
        QCOMPARE(refresh(info), std::optional<bool>(true));
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(true));
        QCOMPARE(refresh(info), std::optional<bool>(true));
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(false));
        QCOMPARE(info.NewVersion(), std::optional<QString>(QStringLiteral("2026.12.0.1")));
        QCOMPARE(info.PackageUrl(),
                 std::optional<QString>(QStringLiteral("https://h.example/same.exe")));
        QCOMPARE(info.MinorUpgrade(), std::optional<bool>(false));
    }

    void serverThatNeverAnswers() {
        Fixture f;
        LoopbackHttpServer::Answer silent;
        silent.noAnswer = true;
        f.server.defaultAnswer = silent;
        UpdateInfoComponent& info = f.component();
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(refresh(info), std::optional<bool>(false));
        // Far above the time-outs set in component(), so that a slow machine passes and only a
        // wait without an end fails.
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(false));
        QCOMPARE(info.NewVersion(), std::optional<QString>(QString()));
    }

    void beforeAnyRefreshThereIsNoUpdate() {
        Fixture f;
        UpdateInfoComponent& info = f.component();
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(false));
        QCOMPARE(info.PackageUrl(), std::optional<QString>(QString()));
        QVERIFY(f.server.requests.isEmpty());
    }

    // The code becomes part of the manifest's path, so a slash, a dot or an empty code would lead
    // to another address; the site has to be one that a path can be appended to.
    void unusableInitReadsNothing_data() {
        QTest::addColumn<QString>("productCode");
        QTest::addColumn<QString>("site");
        QTest::newRow("code with a slash") << "../26"
                                           << "";
        QTest::newRow("code with a dot") << "26.json?"
                                         << "";
        QTest::newRow("empty code") << ""
                                    << "";
        QTest::newRow("ftp site") << "26"
                                  << "ftp://127.0.0.1/";
        QTest::newRow("site with a query") << "26"
                                           << "?";
        QTest::newRow("relative site") << "26"
                                       << "www.karnelo.example";
    }
    void unusableInitReadsNothing() {
        QFETCH(QString, productCode);
        QFETCH(QString, site);
        Fixture f;
        UpdateInfoComponent info(f.t.services, {500, 500});
        // The server's address is known only at run time, so the rows use marks: ? stands for the
        // server with a query, an empty site for the server itself, and anything else is used as
        // it stands.
        const QString address = site == QLatin1String("?") ? f.server.url("/?a=1").toString()
                                : site.isEmpty()           ? f.server.url().toString()
                                                           : site;
        QVERIFY(!info.Init(productCode, QStringLiteral("EN"), address));
        info.SetVersion(Installed);
        QCOMPARE(refresh(info), std::optional<bool>(false));
        // After a refused Init there is no address to try, so the test answers neither true nor
        // false; false is kept for a server that does not answer.
        QCOMPARE(testConnection(info), answered(std::nullopt));
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(false));
        QVERIFY(f.server.requests.isEmpty());
        QVERIFY(info.ManifestAddress().isEmpty());
    }

    void siteWithPathAndTrailingSlash() {
        Fixture f;
        UpdateInfoComponent info(f.t.services, {2000, 1000});
        QVERIFY(info.Init(QStringLiteral("26"), QStringLiteral("EN"),
                          f.server.url("/karnelo//").toString()));
        // Both slashes at the end are dropped before updates/ is appended, so none is doubled in
        // the result. Init alone settles the address; no refresh is needed.
        QCOMPARE(info.ManifestAddress(), f.server.url("/karnelo/updates/26.json"));
    }

    void unreadableInstalledVersionMeansNoUpdate() {
        Fixture f;
        f.server.enqueue({200, {}, manifest("2027.0.0.0", "https://h.example/s.exe")});
        UpdateInfoComponent& info = f.component();
        // component() has set a readable version before, and 2027.0.0.0 would be an update for it.
        // The refused text must therefore clear the old version, not leave it in force.
        QVERIFY(!info.SetVersion(QStringLiteral("dev")));
        refresh(info);
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(false));
    }

    void connectionTest() {
        Fixture f;
        // Even a 404 proves that the server was reached, so it counts as connected. The test asks
        // with HEAD for the site's root and does not need the manifest.
        f.server.enqueue({404, {}, {}});
        UpdateInfoComponent& info = f.component();
        QCOMPARE(testConnection(info), answered(true));
        QCOMPARE(f.server.requests.size(), 1);
        QCOMPARE(f.server.requests[0].method, QByteArray("HEAD"));
        QCOMPARE(f.server.requests[0].path, QByteArray("/"));
    }

    void connectionTestWithTheServerDown() {
        Fixture f;
        UpdateInfoComponent info(f.t.services, {1000, 1000});
        QVERIFY(
            info.Init(QStringLiteral("26"), QStringLiteral("EN"),
                      QStringLiteral("http://127.0.0.1:%1").arg(LoopbackHttpServer::closedPort())));
        QCOMPARE(testConnection(info), answered(false));
    }

    void connectionTestWithoutAnswer() {
        Fixture f;
        LoopbackHttpServer::Answer silent;
        silent.noAnswer = true;
        f.server.defaultAnswer = silent;
        UpdateInfoComponent& info = f.component();
        QCOMPARE(testConnection(info), answered(false));
    }

    // The first line, the versions and the notes are set apart by a blank line, and missing notes
    // leave none behind. The new version is named only for an update. A 404 counts as no update,
    // since the server was reached; showsMissingConnection() has the text for a server that was
    // not.
    void showsTheInformation_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::newRow("update, Italian notes")
            << "IT" << 200 << manifest("2027.1.0.0", "https://h.example/s.exe", Notes)
            << "A new version is available.\n\nInstalled version: 2026.12.0.1\nNew version: "
               "2027.1.0.0\n\nAvvio più rapido.";
        QTest::newRow("update, English notes for Spanish")
            << "ES" << 200 << manifest("2027.1.0.0", "https://h.example/s.exe", Notes)
            << "A new version is available.\n\nInstalled version: 2026.12.0.1\nNew version: "
               "2027.1.0.0\n\nFaster start.";
        QTest::newRow("update without notes")
            << "EN" << 200 << manifest("2027.1.0.0", "https://h.example/s.exe")
            << "A new version is available.\n\nInstalled version: 2026.12.0.1\nNew version: "
               "2027.1.0.0";
        QTest::newRow("no update")
            << "EN" << 200 << manifest("2026.12.0.1", "https://h.example/s.exe")
            << "No update is available.\n\nInstalled version: 2026.12.0.1";
        QTest::newRow("no manifest") << "EN" << 404 << QByteArray()
                                     << "No update is available.\n\nInstalled version: 2026.12.0.1";
    }
    void showsTheInformation() {
        QFETCH(QString, language);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        Fixture f;
        f.server.enqueue({status, {}, body});
        UpdateInfoComponent& info = f.component(language);
        QObject window;
        // True means that the request is under way. The box appears only after the answer, so the
        // event loop has to run, and window has to live, until QTRY_COMPARE has seen it.
        QVERIFY(info.ShowInformation(&window));
        QTRY_COMPARE(f.t.messages.texts(), QStringList({text}));
        QCOMPARE(f.t.messages.shown[0].icon, platform::Messages::Icon::Information);
        QCOMPARE(f.t.messages.shown[0].title, QStringLiteral("Benchlight"));
    }

    void showsMissingConnection() {
        Fixture f;
        UpdateInfoComponent info(f.t.services, {1000, 1000});
        info.Init(QStringLiteral("26"), QStringLiteral("EN"),
                  QStringLiteral("http://127.0.0.1:%1").arg(LoopbackHttpServer::closedPort()));
        info.SetVersion(Installed);
        QObject window;
        QVERIFY(info.ShowInformation(&window));
        QTRY_COMPARE(f.t.messages.texts(),
                     QStringList({"No internet connection: the update information cannot be "
                                  "read.\n\nInstalled version: 2026.12.0.1"}));
    }

    void oneBoxWhileTheInformationIsRefreshed() {
        Fixture f;
        LoopbackHttpServer::Answer slow{200, {}, manifest("2027.1.0.0", "https://h.example/s.exe")};
        slow.delayMs = 300;
        f.server.enqueue(slow);
        UpdateInfoComponent& info = f.component();
        QObject window;
        QVERIFY(info.ShowInformation(&window));
        QVERIFY(!info.ShowInformation(&window));
        QTRY_COMPARE(f.t.messages.shown.size(), 1);
        // Time for a second box to turn up, which the count right after the first would miss.
        QTest::qWait(100);
        QCOMPARE(f.t.messages.shown.size(), 1);
        QCOMPARE(f.server.requests.size(), 1);
    }

    // What asked (the window) or the component itself goes away while the request waits, on a
    // server that never answers or answers only after that: nobody is told, nothing is shown,
    // and the late answer changes nothing.
    void endWhileWaiting_data() {
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("gone");
        QTest::addColumn<bool>("answersLate");
        for (const char* request : {"refresh", "connection test", "information"}) {
            for (const char* gone : {"window", "component"}) {
                QTest::addRow("%s, %s gone, never answers", request, gone)
                    << request << gone << false;
                QTest::addRow("%s, %s gone, late answer", request, gone) << request << gone << true;
            }
        }
    }
    void endWhileWaiting() {
        QFETCH(QString, request);
        QFETCH(QString, gone);
        QFETCH(bool, answersLate);
        Fixture f;
        LoopbackHttpServer::Answer answer{
            200, {}, manifest("2027.1.0.0", "https://h.example/s.exe")};
        answer.noAnswer = !answersLate;
        answer.delayMs = answersLate ? 300 : 0;
        f.server.defaultAnswer = answer;
        f.component();
        QPointer<QObject> window = new QObject;
        bool ended = false;
        // Set before the request is sent, so that the end comes when the first request has arrived
        // and is still unanswered. Ending the component any earlier would leave nothing to call.
        f.server.afterRequests(1, [&] {
            if (gone == QLatin1String("window"))
                delete window;
            else
                f.info.reset();
            ended = true;
        });
        int answers = 0;
        if (request == QLatin1String("refresh"))
            f.info->Refresh(window, [&answers](bool) { ++answers; });
        else if (request == QLatin1String("connection test"))
            f.info->TestConnection(window, [&answers](std::optional<bool>) { ++answers; });
        else
            QVERIFY(f.info->ShowInformation(window));
        QTRY_VERIFY(ended);
        // Twice the 300 ms delay, so a late answer has had time to come in before the checks.
        QTest::qWait(600);
        QCOMPARE(answers, 0);
        QVERIFY(f.t.messages.shown.isEmpty());
        // The component is still there only when the window went. Its state must be as before the
        // request: the late manifest, though newer, is not taken over.
        if (f.info) {
            QCOMPARE(f.info->UpdateAvailable(), std::optional<bool>(false));
            QCOMPARE(f.info->NewVersion(), std::optional<QString>(QString()));
        } else {
            // Here the component ended and the window is left; it has no parent, so the test has
            // to delete it.
            delete window;
        }
    }
};

QTEST_MAIN(TestUpdateComponent)
#include "tst_updatecomponent.moc"
