/*
 * Runs the launcher's network requests against a loopback server that stays silent, trickles,
 * never ends its body or redirects badly. makeRequest() waits for one request and reduces its
 * outcome to a bool, which the first test compares with a table of requests and faults.
 * startRequest() only starts the request and reports through a callback, so that the second test
 * can delete the asker in the meantime. Both tests put an old news file in the temporary folder
 * first and check afterwards that it is unchanged and that no other file lies beside it.
 */
#include "AwaitAnswer.h"
#include "DamagedFiles.h"
#include "LoopbackHttpServer.h"
#include "TestFiles.h"
#include "TestServices.h"
#include "about/ClassCheck.h"
#include "core/ModulePUB.h"
#include "kit/FlatEdit.h"
#include "localisation/Module_Language.h"
#include "mainwindow/NewsBox.h"
#include "mainwindow/NewsText.h"
#include "updates/UpdateInfoComponent.h"
#include "updates/UpdaterStart.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace {

// Every request the launcher makes, each with the short time-out its code lets a test set.
enum class Request { News, NewsBox, Manifest, ConnectionTest, PackageHead, ProgramData };
// RedirectLoop works because the server gives its default answer for whatever path is asked:
// following the redirect leads to the same redirect again.
enum class Fault { Silent, Trickle, EndlessBody, RedirectLoop, RedirectToFile, RedirectToFtp };

// Together with SlackMs this sets the limit for a request: 600 + 2500 = 3100 ms.
constexpr int TimeoutMs = 600;
// What the wait may take beyond the time-out on a loaded machine under the sanitizers.
constexpr int SlackMs = 2500;

const QString OldNews = QStringLiteral("news of an earlier day");

LoopbackHttpServer::Answer faultyAnswer(Fault fault) {
    LoopbackHttpServer::Answer a;
    switch (fault) {
    case Fault::Silent:
        a.noAnswer = true;
        break;
    // The pause of 1000 ms is longer than the time-out of 600 ms, and a body of 100 bytes sent at
    // a byte a second would take well over a minute. Waiting for the whole body can therefore
    // never meet the limit.
    case Fault::Trickle:
        a.body = QByteArray(100, 'n');
        a.trickleMs = 1000;
        break;
    case Fault::EndlessBody:
        a.endless = true;
        break;
    case Fault::RedirectLoop:
        a.status = 302;
        a.headers = {{"Location", "/again"}};
        break;
    case Fault::RedirectToFile:
        a.status = 302;
        a.headers = {{"Location", "file:///etc/passwd"}};
        break;
    case Fault::RedirectToFtp:
        a.status = 301;
        a.headers = {{"Location", "ftp://127.0.0.1/news.txt"}};
        break;
    }
    return a;
}

// The news address comes from the string table, on the server at site.
bool loadNewsAddress(TestServices& t, const QString& site) {
    // The Path setting decides where the language file is looked for, so it has to be written
    // before LoadLanguage runs. The table goes into a subfolder, which keeps it out of the later
    // check that news.txt is the only file in the folder itself.
    t.settings.write(ModulePUB::SettingsApplication, ModulePUB::SettingsSection,
                     QStringLiteral("Path"), t.folder.path() + QStringLiteral("/Benchlight.exe"));
    QDir(t.folder.path()).mkdir(QStringLiteral("Language"));
    if (!TestFiles::WriteFile(t.folder.path() + QStringLiteral("/Language/Benchlight_IT.csv"),
                              "1433;0;0;" + site.toUtf8() + "/news/bl_\r\n"))
        return false;
    // The table holds the address of this test's own server, so it has to be loaded again for each
    // test that uses the news box.
    t.run.CurrentLanguage = QStringLiteral("IT");
    return Module_Language::LoadLanguage(t.services, QStringLiteral("IT"));
}

// Makes the request against the server; true when the launcher took the answer as a success.
bool makeRequest(Request request, TestServices& t, const LoopbackHttpServer& server) {
    const QString site = server.url().toString();
    switch (request) {
    // An empty result, meaning that no answer came, is turned into true. For a download, which
    // should fail under every fault, that makes the row fail instead of passing unnoticed.
    case Request::News: {
        QObject window;
        return AwaitAnswer<bool>([&](std::function<void(bool)> done) {
                   ModulePUB::DownloadFile(t.services, site + QStringLiteral("/news/IT.txt"),
                                           t.folder.path() + QStringLiteral("/news.txt"), &window,
                                           done, TimeoutMs);
               })
            .value_or(true);
    }
    case Request::NewsBox: {
        // The box downloads in the background.
        if (!loadNewsAddress(t, site))
            return true;
        // The edit box is declared before the NewsBox that points to it, so it is destroyed after
        // it.
        kit::FlatEdit box;
        NewsBox news(t.services, t.run, &box);
        news.setTimeout(TimeoutMs);
        QSignalSpy done(&news, &NewsBox::finished);
        news.ScaricaNews();
        // finished may already have been emitted inside ScaricaNews(). QSignalSpy::wait() only
        // notices a new emission, so the spy is looked at first.
        if (done.isEmpty() && !done.wait(TimeoutMs + SlackMs))
            return true;
        // After a failed download the box should show the stored news, here the old text with \r\n
        // added by JoinLines. Any other text counts as a success and fails the row.
        return box.text() != NewsText::JoinLines(OldNews);
    }
    case Request::Manifest: {
        UpdateInfoComponent component(t.services, {TimeoutMs, TimeoutMs});
        if (!component.Init(QStringLiteral("26"), QStringLiteral("IT"), site))
            return true; // counted as a success so that the test fails
        QObject window;
        return AwaitAnswer<bool>(
                   [&](std::function<void(bool)> done) { component.Refresh(&window, done); })
            .value_or(true);
    }
    case Request::ConnectionTest: {
        UpdateInfoComponent component(t.services, {TimeoutMs, TimeoutMs});
        if (!component.Init(QStringLiteral("26"), QStringLiteral("IT"), site))
            return true;
        QObject window;
        // There are two levels of optional here. If no answer came at all, the outer value is
        // empty and becomes true; if an answer came without a verdict, the inner value is empty
        // and becomes false. A plain true or false passes through both steps unchanged.
        return AwaitAnswer<std::optional<bool>>([&](std::function<void(std::optional<bool>)> done) {
                   component.TestConnection(&window, done);
               })
            .value_or(true)
            .value_or(false);
    }
    case Request::PackageHead: {
        QObject window;
        return AwaitAnswer<bool>([&](std::function<void(bool)> done) {
                   Module_Update::UrlExists(
                       t.services, site + QStringLiteral("/files/Benchlight_setup.exe"), &window,
                       [done](bool exists, const QString&) { done(exists); }, TimeoutMs);
               })
            .value_or(true);
    }
    case Request::ProgramData: {
        // The service address is read from the settings, so it is stored before the query starts.
        t.settings.write(ModulePUB::SettingsApplication, ModulePUB::SettingsSection,
                         ClassCheck::ServiceAddressKey, site + QStringLiteral("/Service.asmx"));
        ClassCheck check(t.services, TimeoutMs);
        QSignalSpy checked(&check, &ClassCheck::checked);
        check.checkUpdates(26, QStringLiteral("2026.12.0.1"));
        if (!checked.wait(TimeoutMs + SlackMs))
            return true;
        const QList<QVariant> outcome = checked.first();
        // A failed query must report false in its first and second arguments and a text that is
        // not empty in its fifth. An empty text is counted as a success, so a failure without a
        // message fails the row too.
        return outcome[0].toBool() || outcome[1].toBool() || outcome[4].toString().isEmpty();
    }
    }
    return true;
}

// Starts the request on behalf of asker (for the program-data query, asker's child client asks;
// for the news box, asker holds the box as the side panel does); answered runs when its answer
// reaches the asker.
void startRequest(Request request, TestServices& t, const LoopbackHttpServer& server,
                  QWidget* asker, std::function<void()> answered) {
    const QString site = server.url().toString();
    switch (request) {
    case Request::News:
        ModulePUB::DownloadFile(
            t.services, site + QStringLiteral("/news/IT.txt"),
            t.folder.path() + QStringLiteral("/news.txt"), asker, [answered](bool) { answered(); },
            TimeoutMs);
        return;
    case Request::Manifest:
    case Request::ConnectionTest: {
        // Nothing here deletes the component: as a child of asker it goes when asker is deleted,
        // in the middle of its request.
        auto* component = new UpdateInfoComponent(t.services, {TimeoutMs, TimeoutMs});
        component->setParent(asker);
        component->Init(QStringLiteral("26"), QStringLiteral("IT"), site);
        if (request == Request::Manifest)
            component->Refresh(asker, [answered](bool) { answered(); });
        else
            component->TestConnection(asker, [answered](std::optional<bool>) { answered(); });
        return;
    }
    case Request::PackageHead:
        Module_Update::UrlExists(
            t.services, site + QStringLiteral("/files/Benchlight_setup.exe"), asker,
            [answered](bool, const QString&) { answered(); }, TimeoutMs);
        return;
    case Request::ProgramData: {
        t.settings.write(ModulePUB::SettingsApplication, ModulePUB::SettingsSection,
                         ClassCheck::ServiceAddressKey, site + QStringLiteral("/Service.asmx"));
        auto* check = new ClassCheck(t.services, TimeoutMs, asker);
        // The connection names no receiver, so it lasts as long as check itself. A signal sent
        // while asker is being destroyed would still be counted by answered.
        QObject::connect(check, &ClassCheck::checked, [answered] { answered(); });
        check->checkUpdates(26, QStringLiteral("2026.12.0.1"));
        return;
    }
    case Request::NewsBox: {
        // If the address can't be loaded no request is sent, and the caller's wait for one request
        // on the server fails.
        if (!loadNewsAddress(t, site))
            return;
        auto* news = new NewsBox(t.services, t.run, new kit::FlatEdit(asker), asker);
        news->setTimeout(TimeoutMs);
        QObject::connect(news, &NewsBox::finished, [answered] { answered(); });
        news->ScaricaNews();
        return;
    }
    }
}

} // namespace

// addColumn and QFETCH carry the enums as meta types. The macro has to stand outside any
// namespace, so it follows the unnamed one.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(Fault)

// A server that misbehaves in every way a network can: each request ends within its time-out,
// the window keeps handling events while it waits, and nothing stored earlier is lost.
class TestNetworkFaults : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachRequestEndsInTime_data() {
        QTest::addColumn<Request>("request");
        QTest::addColumn<Fault>("fault");
        QTest::addColumn<bool>("success");
        const std::pair<Request, const char*> requests[] = {
            {Request::News, "news download"},       {Request::NewsBox, "news box"},
            {Request::Manifest, "manifest"},        {Request::ConnectionTest, "connection test"},
            {Request::PackageHead, "package HEAD"}, {Request::ProgramData, "program-data SOAP"},
        };
        const std::pair<Fault, const char*> faults[] = {
            {Fault::Silent, "never answers"},
            {Fault::Trickle, "a byte a second"},
            {Fault::EndlessBody, "endless body"},
            {Fault::RedirectLoop, "redirect loop"},
            {Fault::RedirectToFile, "redirect to file:"},
            {Fault::RedirectToFtp, "redirect to ftp:"},
        };
        for (const auto& [request, requestName] : requests) {
            for (const auto& [fault, faultName] : faults) {
                // Only the headers count for a HEAD: a slow or endless body behind a 200 is
                // still an answer.
                const bool headersSuffice =
                    request == Request::ConnectionTest || request == Request::PackageHead;
                // Of the 36 rows, 4 expect success: the connection test and the package HEAD, each
                // with a trickling and an endless body. "package HEAD, redirect loop" expects
                // false, since no final answer ever comes.
                const bool success =
                    headersSuffice && (fault == Fault::Trickle || fault == Fault::EndlessBody);
                QTest::addRow("%s, %s", requestName, faultName) << request << fault << success;
            }
        }
    }
    void eachRequestEndsInTime() {
        QFETCH(Request, request);
        QFETCH(Fault, fault);
        QFETCH(bool, success);
        TestServices t;
        const QString news = t.folder.path() + QStringLiteral("/news.txt");
        QVERIFY(TestFiles::WriteFile(news, OldNews.toUtf8()));
        LoopbackHttpServer server;
        server.defaultAnswer = faultyAnswer(fault);

        int ticks = 0;
        QTimer window;
        // The timer plays the part of the window: it can only fire while the waiting request lets
        // the event loop run.
        QObject::connect(&window, &QTimer::timeout, [&ticks] { ++ticks; });
        window.start(20);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(makeRequest(request, t, server), success);
        const qint64 elapsed = clock.elapsed();

        // The measured time covers all of makeRequest, including the loading of the language table
        // for the news box.
        QVERIFY2(elapsed < TimeoutMs + SlackMs, qPrintable(QString::number(elapsed)));
        // The timer fired all along the wait, not just once at its end.
        if (elapsed >= 200)
            QVERIFY2(ticks >= elapsed / 100,
                     qPrintable(QStringLiteral("%1 ticks in %2 ms").arg(ticks).arg(elapsed)));
        // Without this check a request that failed before it reached the server would look like
        // one that handled the fault. For the time check above, a wait of 600 ms allows about 30
        // ticks and asks for 6; answers that come within 200 ms are too short to judge.
        QVERIFY(!server.requests.isEmpty());
        QCOMPARE(TestFiles::ReadFile(news), OldNews.toUtf8());
        // Hidden files are listed as well, so a partial download left under a dotted name would be
        // found.
        QCOMPARE(QDir(t.folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("news.txt")});
        // No request left the loopback server's own addresses.
        for (const QUrl& asked : t.internet.requested)
            QCOMPARE(asked.host(), QStringLiteral("127.0.0.1"));
    }

    // What asked goes away while the server keeps silent: the request is abandoned, its end
    // reaches nobody, and nothing stored earlier changes.
    void askerGoneWhileWaiting_data() {
        QTest::addColumn<Request>("request");
        QTest::newRow("news download") << Request::News;
        QTest::newRow("news box") << Request::NewsBox;
        QTest::newRow("manifest") << Request::Manifest;
        QTest::newRow("connection test") << Request::ConnectionTest;
        QTest::newRow("package HEAD") << Request::PackageHead;
        QTest::newRow("program-data SOAP") << Request::ProgramData;
    }
    void askerGoneWhileWaiting() {
        QFETCH(Request, request);
        TestServices t;
        const QString news = t.folder.path() + QStringLiteral("/news.txt");
        QVERIFY(TestFiles::WriteFile(news, OldNews.toUtf8()));
        LoopbackHttpServer server;
        server.defaultAnswer = faultyAnswer(Fault::Silent);
        int answers = 0;
        auto* asker = new QWidget;
        startRequest(request, t, server, asker, [&answers] { ++answers; });
        // Deleting the asker before the request has arrived would test a request that was never
        // sent, so the test first waits until the server has seen it.
        QTRY_COMPARE(server.requests.size(), 1);
        delete asker;
        // The wait of 800 ms begins after the request did, so the 600 ms time-out is certain to
        // have passed. A late callback would have run by then.
        QTest::qWait(TimeoutMs + 200);
        QCOMPARE(answers, 0);
        // Still a single request: the time-out did not cause another try.
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(TestFiles::ReadFile(news), OldNews.toUtf8());
        QCOMPARE(QDir(t.folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("news.txt")});
    }
};

// QTEST_MAIN creates the application object that the widgets in these tests need before any of
// them is made.
QTEST_MAIN(TestNetworkFaults)
#include "tst_networkfaults.moc"
