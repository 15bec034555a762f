#include "LoopbackHttpServer.h"
#include "TestServices.h"
#include "platform/QtInternet.h"
#include "updates/UpdateInfoComponent.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

const QString Installed = QStringLiteral("2026.12.0.1");

QByteArray manifest(const QByteArray& version, const QByteArray& package,
                    const QByteArray& extra = {}) {
    return "{\"version\": \"" + version + "\", \"package\": \"" + package + "\"" + extra + "}";
}

const QByteArray Notes =
    ", \"minor\": true, \"notes\": {\"en\": \"Faster start.\", \"IT\": \"Avvio più rapido.\"}";

} // namespace

// The update component against a manifest served on the loopback interface.
class TestUpdateComponent : public QObject {
    Q_OBJECT
private:
    struct Fixture {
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
        QVERIFY(info.Refresh());
        QCOMPARE(f.server.requests.size(), 1);
        QCOMPARE(f.server.requests[0].method, QByteArray("GET"));
        QCOMPARE(f.server.requests[0].path, QByteArray("/updates/26.json"));
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(true));
        QCOMPARE(info.NewVersion(), std::optional<QString>(QStringLiteral("2026.12.0.2")));
        QCOMPARE(info.PackageUrl(), std::optional<QString>(QStringLiteral(
                                        "https://www.karnelo.example/files/setup.exe")));
        QCOMPARE(info.MinorUpgrade(), std::optional<bool>(true));
    }

    void comparesVersions_data() {
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<bool>("available");
        QTest::newRow("newer revision") << QByteArray("2026.12.0.2") << true;
        QTest::newRow("newer major") << QByteArray("2027") << true;
        QTest::newRow("equal") << QByteArray("2026.12.0.1") << false;
        QTest::newRow("equal, parts missing") << QByteArray("2026.12.0") << false;
        QTest::newRow("older") << QByteArray("2026.11.9.9") << false;
        QTest::newRow("older though longer as text") << QByteArray("2026.1.99.99") << false;
        QTest::newRow("newer though shorter as text") << QByteArray("2026.100.0.0") << true;
        QTest::newRow("newer beyond 16 bits") << QByteArray("2026.65548.0.0") << true;
    }
    void comparesVersions() {
        QFETCH(QByteArray, version);
        QFETCH(bool, available);
        Fixture f;
        f.server.enqueue({200, {}, manifest(version, "https://www.karnelo.example/s.exe")});
        UpdateInfoComponent& info = f.component();
        QVERIFY(info.Refresh());
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(available));
        QCOMPARE(info.NewVersion(), std::optional<QString>(QString::fromLatin1(version)));
        QCOMPARE(info.MinorUpgrade(), std::optional<bool>(false));
    }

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
        QTest::newRow("too large")
            << 200 << manifest("2027.0.0.0", ok, ", \"x\": \"" + QByteArray(70 * 1024, 'x') + "\"");
    }
    void refusedManifests() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        Fixture f;
        f.server.enqueue(
            {200, {}, manifest("2027.0.0.0", "https://www.karnelo.example/good.exe", Notes)});
        f.server.enqueue({status, {}, body});
        UpdateInfoComponent& info = f.component();
        QVERIFY(info.Refresh());
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(true));

        // A refused answer forgets what the earlier one said.
        QVERIFY(!info.Refresh());
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(false));
        QCOMPARE(info.NewVersion(), std::optional<QString>(QString()));
        QCOMPARE(info.PackageUrl(), std::optional<QString>(QString()));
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
        QVERIFY(!info.Refresh());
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
        const QString address = site == QLatin1String("?") ? f.server.url("/?a=1").toString()
                                : site.isEmpty()           ? f.server.url().toString()
                                                           : site;
        QVERIFY(!info.Init(productCode, QStringLiteral("EN"), address));
        info.SetVersion(Installed);
        QVERIFY(!info.Refresh());
        QCOMPARE(info.TestConnection(), std::nullopt);
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(false));
        QVERIFY(f.server.requests.isEmpty());
        QVERIFY(info.ManifestAddress().isEmpty());
    }

    void siteWithPathAndTrailingSlash() {
        Fixture f;
        UpdateInfoComponent info(f.t.services, {2000, 1000});
        QVERIFY(info.Init(QStringLiteral("26"), QStringLiteral("EN"),
                          f.server.url("/karnelo//").toString()));
        QCOMPARE(info.ManifestAddress(), f.server.url("/karnelo/updates/26.json"));
    }

    void unreadableInstalledVersionMeansNoUpdate() {
        Fixture f;
        f.server.enqueue({200, {}, manifest("2027.0.0.0", "https://h.example/s.exe")});
        UpdateInfoComponent& info = f.component();
        QVERIFY(!info.SetVersion(QStringLiteral("dev")));
        info.Refresh();
        QCOMPARE(info.UpdateAvailable(), std::optional<bool>(false));
    }

    void connectionTest() {
        Fixture f;
        f.server.enqueue({404, {}, {}});
        UpdateInfoComponent& info = f.component();
        QCOMPARE(info.TestConnection(), std::optional<bool>(true));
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
        QCOMPARE(info.TestConnection(), std::optional<bool>(false));
    }

    void connectionTestWithoutAnswer() {
        Fixture f;
        LoopbackHttpServer::Answer silent;
        silent.noAnswer = true;
        f.server.defaultAnswer = silent;
        UpdateInfoComponent& info = f.component();
        QCOMPARE(info.TestConnection(), std::optional<bool>(false));
    }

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
        QVERIFY(info.ShowInformation());
        QCOMPARE(f.t.messages.texts(), QStringList({text}));
        QCOMPARE(f.t.messages.shown[0].icon, platform::Messages::Icon::Information);
        QCOMPARE(f.t.messages.shown[0].title, QStringLiteral("Benchlight"));
    }

    void showsMissingConnection() {
        Fixture f;
        UpdateInfoComponent info(f.t.services, {1000, 1000});
        info.Init(QStringLiteral("26"), QStringLiteral("EN"),
                  QStringLiteral("http://127.0.0.1:%1").arg(LoopbackHttpServer::closedPort()));
        info.SetVersion(Installed);
        QVERIFY(info.ShowInformation());
        QCOMPARE(f.t.messages.texts(),
                 QStringList({"No internet connection: the update information cannot be "
                              "read.\n\nInstalled version: 2026.12.0.1"}));
    }
};

QTEST_MAIN(TestUpdateComponent)
#include "tst_updatecomponent.moc"
