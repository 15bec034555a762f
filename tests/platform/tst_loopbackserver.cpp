/*
 * Sends one POST through Qt's own network manager to the loopback server, then checks both
 * directions: the reply carries the queued status, header and body, and the server has recorded
 * the request's method, path, header and body.
 */
#include "LoopbackHttpServer.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTest>

// The fixture every network test relies on: scripted answers, recorded requests.
class TestLoopbackServer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersAsScriptedAndRecords() {
        LoopbackHttpServer server;
        server.enqueue({404, {{"X-Test", "yes"}}, "missing"});
        QNetworkAccessManager manager;
        manager.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(server.url("/a/b.txt"));
        request.setRawHeader("SOAPAction", "Go");
        QNetworkReply* reply = manager.post(request, QByteArray("hello"));
        // Creating the spy after the post loses nothing, since the reply finishes only once the
        // event loop runs, which happens in wait().
        QSignalSpy done(reply, &QNetworkReply::finished);
        QVERIFY(done.wait(5000));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 404);
        QCOMPARE(reply->rawHeader("X-Test"), QByteArray("yes"));
        QCOMPARE(reply->readAll(), QByteArray("missing"));
        QCOMPARE(server.requests.size(), 1);
        QCOMPARE(server.requests[0].method, QByteArray("POST"));
        QCOMPARE(server.requests[0].path, QByteArray("/a/b.txt"));
        // Sent as "SOAPAction" and looked up in lower case, because HTTP header names have no
        // case.
        QCOMPARE(server.requests[0].header("soapaction"), QByteArray("Go"));
        QCOMPARE(server.requests[0].body, QByteArray("hello"));
        delete reply;
    }
};

QTEST_MAIN(TestLoopbackServer)
#include "tst_loopbackserver.moc"
