/*
 * Drives the internet service with real HTTP calls against a scripted server on the same machine
 * and checks what each call reports. A test queues its answers first, then starts a call, and
 * mostly waits for it through waitForCall, which turns the callback into a returned HttpResult.
 * Results fall into two groups: an answer has its HTTP status and an empty error, while a failure
 * has status 0 and, where the tests look at it, an error text. The last tests cover whenFinished
 * itself: when its callback runs, how often, and what the loss of an owner does to the call.
 */
#include "AwaitAnswer.h"
#include "LoopbackHttpServer.h"
#include "TestFiles.h"
#include "platform/QtInternet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using platform::HttpResult;
using platform::QtInternet;

namespace {

// Waits, handling events, until the call has ended.
HttpResult waitForCall(platform::HttpCall* call) {
    // The owner list is empty, so no owner's end can abort the call while this waits. If
    // AwaitAnswer comes back without a value, the caller gets a default-built HttpResult instead
    // of an empty optional.
    return AwaitAnswer<HttpResult>([call](std::function<void(HttpResult)> done) {
               platform::whenFinished(call, {}, [done](const HttpResult& r) { done(r); });
           })
        .value_or(HttpResult());
}

// Sets only status and body; the other fields keep their defaults, and tests that need headers,
// delays or an endless body change the returned copy before queueing it.
LoopbackHttpServer::Answer answer(int status, const QByteArray& body) {
    LoopbackHttpServer::Answer a;
    a.status = status;
    a.body = body;
    return a;
}

} // namespace

// The real internet service against a server on 127.0.0.1.
class TestQtInternet : public QObject {
    Q_OBJECT

    QtInternet internet{{QtInternet::Proxy::None}};

private Q_SLOTS:
    void getReturnsStatusHeadersAndBody_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("200") << 200 << QByteArray("hello news");
        QTest::newRow("404 is an answer") << 404 << QByteArray("missing");
        QTest::newRow("500 is an answer") << 500 << QByteArray("broken");
    }
    // A 404 or 500 must arrive like a 200, with its status and body and no error, although
    // QNetworkReply itself reports such statuses as errors. Callers can therefore take a non-empty
    // error to mean that no usable answer came.
    void getReturnsStatusHeadersAndBody() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer a = answer(status, body);
        a.headers = {{"X-News", "yes"}};
        server.enqueue(a);
        const HttpResult r = waitForCall(internet.get(server.url("/news/IT.txt"), 5000));
        QCOMPARE(r.status, status);
        QCOMPARE(r.body, body);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QVERIFY(!r.timedOut);
        // Searches all headers and ignores the case of the name, as the result may hold other
        // headers too and the spelling of a name may change on the way.
        bool found = false;
        for (const auto& h : r.headers)
            found |= h.first.compare("x-news", Qt::CaseInsensitive) == 0 && h.second == "yes";
        QVERIFY(found);
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests[0].method, QByteArray("GET"));
        QCOMPARE(server.requests[0].path, QByteArray("/news/IT.txt"));
    }

    void headAsksWithHead() {
        LoopbackHttpServer server;
        server.enqueue(answer(200, {}));
        const HttpResult r = waitForCall(internet.head(server.url("/package.zip"), 5000));
        QCOMPARE(r.status, 200);
        QVERIFY(r.body.isEmpty());
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests[0].method, QByteArray("HEAD"));
    }

    // The quotes inside the SOAPAction value belong to it and must reach the server unchanged, as
    // must the content type with its charset.
    void postSendsHeadersAndBody() {
        LoopbackHttpServer server;
        server.enqueue(answer(200, "<answer/>"));
        const HttpResult r = waitForCall(internet.post(
            server.url("/service.asmx"),
            {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", "\"urn:list\""}},
            "<request/>", 5000));
        QCOMPARE(r.status, 200);
        QCOMPARE(r.body, QByteArray("<answer/>"));
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests[0].method, QByteArray("POST"));
        QCOMPARE(server.requests[0].header("soapaction"), QByteArray("\"urn:list\""));
        QCOMPARE(server.requests[0].header("content-type"), QByteArray("text/xml; charset=utf-8"));
        QCOMPARE(server.requests[0].body, QByteArray("<request/>"));
    }

    // The call gets 300 ms. The lower bound of 250 leaves room for a timer that fires slightly
    // early, the upper one of 3000 for a busy machine, and together they show that the limit
    // passed to get() is what ended the wait.
    void aSilentServerTimesOut() {
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer silent;
        silent.noAnswer = true;
        server.defaultAnswer = silent;
        QElapsedTimer clock;
        clock.start();
        const HttpResult r = waitForCall(internet.get(server.url("/"), 300));
        QVERIFY(clock.elapsed() >= 250);
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(r.status, 0);
        QVERIFY(r.timedOut);
        QVERIFY(!r.error.isEmpty());
    }

    // Also a failure with status 0, but timedOut must stay false: that flag is what tells a
    // refused connection from a silent server.
    void aRefusedConnectionFails() {
        const QUrl address(
            QStringLiteral("http://127.0.0.1:%1/").arg(LoopbackHttpServer::closedPort()));
        const HttpResult r = waitForCall(internet.get(address, 5000));
        QCOMPARE(r.status, 0);
        QVERIFY(!r.timedOut);
        QVERIFY(!r.error.isEmpty());
    }

    void anAnswerBeyondTheCapFails_data() {
        QTest::addColumn<bool>("endless");
        QTest::addColumn<bool>("announced");
        QTest::newRow("announced length") << false << true;
        QTest::newRow("no length, endless body") << true << false;
    }
    // The body has 4096 bytes and the last argument of get() allows 1000. Although the server said
    // 200, the result must have status 0 and an empty body, so a caller cannot mistake the first
    // part of an answer for the whole. With the endless body, the limit has to act while data is
    // still coming in.
    void anAnswerBeyondTheCapFails() {
        QFETCH(bool, endless);
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer big = answer(200, QByteArray(4096, 'x'));
        big.endless = endless;
        server.enqueue(big);
        const HttpResult r = waitForCall(internet.get(server.url("/big"), 5000, 1000));
        QCOMPARE(r.status, 0);
        QVERIFY(!r.timedOut);
        QVERIFY(!r.error.isEmpty());
        QVERIFY(r.body.isEmpty());
    }

    // The cap is inclusive: with a limit of 1000, a body of exactly 1000 bytes is still a normal
    // answer.
    void anAnswerAtTheCapIsKept() {
        LoopbackHttpServer server;
        server.enqueue(answer(200, QByteArray(1000, 'y')));
        const HttpResult r = waitForCall(internet.get(server.url("/"), 5000, 1000));
        QCOMPARE(r.status, 200);
        QCOMPARE(r.body.size(), 1000);
    }

    void onlyWebAddressesAreFetched_data() {
        QTest::addColumn<QUrl>("address");
        QTest::newRow("file") << QUrl(QStringLiteral("file:///etc/hostname"));
        QTest::newRow("ftp") << QUrl(QStringLiteral("ftp://127.0.0.1/x"));
        QTest::newRow("relative") << QUrl(QStringLiteral("news.txt"));
        QTest::newRow("empty") << QUrl();
    }
    // A refused address still gives a call object, and its failure comes later through finished.
    // The spy is attached only after get() has returned, so a signal sent from inside get() would
    // be missed and the wait would fail. Waiting 2000 ms, less than the call's own 5000, keeps a
    // mere time-out from passing as a refusal.
    void onlyWebAddressesAreFetched() {
        QFETCH(QUrl, address);
        platform::HttpCall* call = internet.get(address, 5000);
        QSignalSpy finished(call, &platform::HttpCall::finished);
        QVERIFY(finished.wait(2000));
        QCOMPARE(call->result().status, 0);
        QVERIFY(!call->result().error.isEmpty());
    }

    // The two answers are used in the order they were queued: the request for /old gets the 302,
    // the one for /new gets the 200. The caller sees only the final answer.
    void redirectsAreFollowedWithinLimits() {
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer moved = answer(302, {});
        moved.headers = {{"Location", server.url("/new").toEncoded()}};
        server.enqueue(moved);
        server.enqueue(answer(200, "moved here"));
        const HttpResult r = waitForCall(internet.get(server.url("/old"), 5000));
        QCOMPARE(r.status, 200);
        QCOMPARE(r.body, QByteArray("moved here"));
        QCOMPARE(server.requests.size(), 2);
        QCOMPARE(server.requests[1].path, QByteArray("/new"));
    }

    // Ten redirects are queued, but at most seven requests may arrive: the first one and six
    // followed hops. Giving up counts as a failure with status 0, not as an answer with the last
    // 302.
    void endlessRedirectsFail() {
        LoopbackHttpServer server;
        for (int i = 1; i <= 10; ++i) {
            LoopbackHttpServer::Answer hop = answer(302, {});
            hop.headers = {{"Location", server.url(QStringLiteral("/hop%1").arg(i)).toEncoded()}};
            server.enqueue(hop);
        }
        const HttpResult r = waitForCall(internet.get(server.url("/again"), 5000));
        QCOMPARE(r.status, 0);
        QVERIFY(!r.error.isEmpty());
        QVERIFY(server.requests.size() <= 7);
    }

    // The rule that only web addresses are fetched holds for redirect targets as well, not just
    // for the address passed in; the empty body shows that nothing of the local file got into the
    // result.
    void redirectsAwayFromTheWebAreRefused() {
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer away = answer(302, {});
        away.headers = {{"Location", "file:///etc/hostname"}};
        server.enqueue(away);
        const HttpResult r = waitForCall(internet.get(server.url("/"), 5000));
        QCOMPARE(r.status, 0);
        QVERIFY(!r.error.isEmpty());
        QVERIFY(r.body.isEmpty());
    }

    // Unlike a get, a post hands the 302 back as its result. The single recorded request shows
    // that the body went to no second address.
    void aPostIsNotSentOnByARedirect() {
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer moved = answer(302, {});
        moved.headers = {{"Location", server.url("/elsewhere").toEncoded()}};
        server.enqueue(moved);
        const HttpResult r = waitForCall(internet.post(server.url("/service"), {}, "secret", 5000));
        QCOMPARE(r.status, 302);
        QCOMPARE(server.requests.size(), 1);
    }

    void abortEndsTheCall() {
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer silent;
        silent.noAnswer = true;
        server.defaultAnswer = silent;
        platform::HttpCall* call = internet.get(server.url("/"), 10000);
        QSignalSpy received(&server, &LoopbackHttpServer::requestReceived);
        // Waits until the server has the request, so that abort() meets a call in progress and not
        // one that has yet to connect.
        QVERIFY(received.wait(5000));
        // The spy has to exist before abort(), which emits finished before it returns: the count
        // is checked right after it, with no event loop in between.
        QSignalSpy finished(call, &platform::HttpCall::finished);
        call->abort();
        QVERIFY(call->isFinished());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(call->result().status, 0);
        QVERIFY(!call->result().timedOut);
    }

    void downloadReplacesOnlyOnACompleteAnswer_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<int>("trickleMs");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("200 replaces") << 200 << false << 0 << true;
        QTest::newRow("404 keeps") << 404 << false << 0 << false;
        QTest::newRow("too large keeps") << 200 << true << 0 << false;
        QTest::newRow("time-out midway keeps") << 200 << false << 100 << false;
    }
    // The target starts with old content, and the call may take 400 ms and 1000 bytes. Whatever
    // goes wrong, be it a 404, a body without end or one that trickles in too slowly, the old
    // content must survive in full.
    void downloadReplacesOnlyOnACompleteAnswer() {
        QFETCH(int, status);
        QFETCH(bool, endless);
        QFETCH(int, trickleMs);
        QFETCH(bool, replaced);
        QTemporaryDir dir;
        const QString target = dir.path() + QStringLiteral("/news.txt");
        QVERIFY(TestFiles::WriteFile(target, "old news"));
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer a = answer(status, "fresh news");
        a.endless = endless;
        a.trickleMs = trickleMs;
        server.enqueue(a);
        const HttpResult r =
            waitForCall(internet.download(server.url("/news.txt"), target, 400, 1000));
        QCOMPARE(TestFiles::ReadFile(target),
                 replaced ? QByteArray("fresh news") : QByteArray("old news"));
        // Neither half is enough alone: a download counts as done only with status 200 and no
        // error.
        QCOMPARE(r.status == 200 && r.error.isEmpty(), replaced);
        // Hidden files are listed too, so a temporary file left behind by a failed or finished
        // download would show up here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"news.txt"});
    }

    void downloadCreatesANewFile() {
        QTemporaryDir dir;
        const QString target = dir.path() + QStringLiteral("/news.txt");
        LoopbackHttpServer server;
        server.enqueue(answer(200, "first"));
        const HttpResult r = waitForCall(internet.download(server.url("/"), target, 5000));
        QCOMPARE(r.status, 200);
        QCOMPARE(TestFiles::ReadFile(target), QByteArray("first"));
    }

    // The missing folder has to be noticed before anything is sent: the queued answer stays unused
    // and the server records no request.
    void downloadIntoAMissingFolderFails() {
        QTemporaryDir dir;
        LoopbackHttpServer server;
        server.enqueue(answer(200, "x"));
        const HttpResult r = waitForCall(internet.download(
            server.url("/"), dir.path() + QStringLiteral("/none/news.txt"), 5000));
        QCOMPARE(r.status, 0);
        QVERIFY(!r.error.isEmpty());
        QVERIFY(server.requests.isEmpty());
    }

    // A null call is allowed and reported as a failure, so code that got no call object can share
    // the same callback. The optional shows the moment of delivery: still empty when whenFinished
    // returns, filled once events are handled.
    void waitingForNothingGivesAFailure() {
        QObject owner;
        std::optional<HttpResult> r;
        platform::whenFinished(nullptr, {&owner}, [&r](const HttpResult& result) { r = result; });
        QVERIFY(!r); // never from inside the call
        QTRY_VERIFY(r);
        QCOMPARE(r->status, 0);
        QVERIFY(!r->error.isEmpty());
    }

    // The null in the owner list must be ignored and not taken for an owner that is already gone,
    // which would suppress the answer.
    void theAnswerComesOnceFromTheEventLoop() {
        LoopbackHttpServer server;
        server.enqueue(answer(200, "news"));
        QObject owner;
        QList<int> statuses;
        platform::whenFinished(internet.get(server.url("/"), 5000), {&owner, nullptr},
                               [&statuses](const HttpResult& r) { statuses.append(r.status); });
        QVERIFY(statuses.isEmpty());
        QTRY_COMPARE(statuses, QList<int>{200});
        // Gives a wrongly repeated callback time to arrive before the list is compared again.
        QTest::qWait(50);
        QCOMPARE(statuses, QList<int>{200});
    }

    // Either of two owners going away while the server keeps silent, or before its late answer,
    // aborts the call, and its end reaches nobody.
    void anOwnerGoneAbortsTheCall_data() {
        QTest::addColumn<int>("gone");
        QTest::addColumn<bool>("answersLate");
        QTest::newRow("first owner, never answers") << 0 << false;
        QTest::newRow("second owner, never answers") << 1 << false;
        QTest::newRow("first owner, late answer") << 0 << true;
        QTest::newRow("second owner, late answer") << 1 << true;
    }
    // Deletes one of the two owners once the server has the request, then checks that the callback
    // stays unused. A late answer comes after 300 ms, so it would find the call already aborted.
    void anOwnerGoneAbortsTheCall() {
        QFETCH(int, gone);
        QFETCH(bool, answersLate);
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer a = answer(200, "late");
        a.noAnswer = !answersLate;
        a.delayMs = answersLate ? 300 : 0;
        server.enqueue(a);
        auto* first = new QObject;
        auto* second = new QObject;
        int answers = 0;
        bool aborted = false;
        // A QPointer, because the call object goes away by itself; the checks below rely on it
        // turning null then.
        QPointer<platform::HttpCall> call = internet.get(server.url("/"), 10000);
        platform::whenFinished(call, {first, second}, [&answers](const HttpResult&) { ++answers; });
        server.afterRequests(1, [&] {
            delete (gone == 0 ? first : second);
            // Evaluated straight after the delete, so the abort must have happened within the
            // owner's destruction and not at some later event.
            aborted = !call || call->isFinished();
        });
        QTRY_VERIFY(aborted);
        // Twice the 300 ms delay of the late answer, so one that still got through would have been
        // counted by now.
        QTest::qWait(600);
        QCOMPARE(answers, 0);
        QVERIFY(!call);
        // Only the owner left over is deleted here; the other went in the lambda above.
        delete (gone == 0 ? second : first);
    }

    // The callback deletes the very owner that guards it. This must neither disturb the delivery
    // in progress nor lead to a second one, so the count is checked again after a pause.
    void anOwnerMayGoAwayInItsOwnAnswer() {
        LoopbackHttpServer server;
        server.enqueue(answer(200, "news"));
        auto* owner = new QObject;
        int answers = 0;
        platform::whenFinished(internet.get(server.url("/"), 5000), {owner},
                               [&answers, owner](const HttpResult&) {
                                   ++answers;
                                   delete owner;
                               });
        QTRY_COMPARE(answers, 1);
        QTest::qWait(50);
        QCOMPARE(answers, 1);
    }
};

QTEST_MAIN(TestQtInternet)
#include "tst_qtinternet.moc"
