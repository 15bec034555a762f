/*
 * Tests the update-check client against a local HTTP server whose answers are scripted per test. A
 * typical test queues a SOAP reply, builds a ClassCheck on fake services, runs one query and
 * compares both the emitted outcome and the getters that keep it afterwards. Settings direct the
 * client to the server, so the address and namespace must be stored before a query starts, and
 * answers must be queued before the request arrives. Other tests cover the request's wire format,
 * time and size limits, overlapping queries and destruction of the client in mid-query.
 */
#include "LauncherSettings.h"
#include "about/ClassCheck.h"

#include "LoopbackHttpServer.h"
#include "TestServices.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

namespace {

// Ends in a slash because the SOAPAction header is expected to be this text directly followed by
// the operation name. The same URI is spelled out inside reply(), so the two have to change
// together.
const QString Namespace = QStringLiteral("https://ns.karnelo.example/");

// Wraps the records in a complete SOAP response. An empty argument still gives a well-formed reply
// with an empty result element, which the client must treat as success with no programs, not as a
// failure.
QByteArray reply(const QByteArray& result) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
           "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><soap:Body><GetDatiProgrammiResponse "
           "xmlns=\"https://ns.karnelo.example/\"><GetDatiProgrammiResult>" +
           result +
           "</GetDatiProgrammiResult></GetDatiProgrammiResponse></soap:Body></soap:Envelope>";
}

// The arguments go into the XML unescaped, so a caller must write an ampersand in an address as an
// entity itself.
QByteArray program(const QByteArray& id, const QByteArray& version, const QByteArray& url,
                   const QByteArray& full) {
    // Needs at least four dot-separated parts, since v[0] to v[3] are indexed without a check. For
    // example, "2018.12.0.732" gives major 2018, minor 12, build 0 and revision 732.
    const QList<QByteArray> v = version.split('.');
    return "<Programma><ID>" + id + "</ID><Nome>Benchlight</Nome><DataAgg>01/02/2019</DataAgg>" +
           "<V1_Major>" + v[0] + "</V1_Major><V2_Minor>" + v[1] + "</V2_Minor><V3_Build>" + v[2] +
           "</V3_Build><V4_Revision>" + v[3] + "</V4_Revision><URL>" + url +
           "</URL><URLFullDownload>" + full + "</URLFullDownload></Programma>";
}

const QByteArray FaultReply =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
    "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><soap:Fault>"
    "<faultcode>soap:Server</faultcode><faultstring>Server was unable to process request."
    "</faultstring><detail /></soap:Fault></soap:Body></soap:Envelope>";

// One emission of ClassCheck::checked, with fields in the order of the signal's arguments. The
// defaults equal an outcome without an update, so tests expecting a failure also compare the error
// text.
struct Outcome {
    // Differs from available when a newer version exists but there is no address to fetch it from:
    // result is then false and available true.
    bool result = false;
    bool available = false;
    QString version;
    QString url;
    QString error;
};

// value() yields an invalid QVariant for a missing index, which converts to false or an empty
// string, so a short argument list cannot read out of range.
Outcome outcomeOf(const QList<QVariant>& checked) {
    Outcome o;
    o.result = checked.value(0).toBool();
    o.available = checked.value(1).toBool();
    o.version = checked.value(2).toString();
    o.url = checked.value(3).toString();
    o.error = checked.value(4).toString();
    return o;
}

// Runs one query and waits for its outcome.
Outcome query(ClassCheck& check, const QString& current, qint16 id = 26) {
    QSignalSpy checked(&check, &ClassCheck::checked);
    check.checkUpdates(id, current);
    // The outcome may already have been emitted inside checkUpdates(), as with a refusal made
    // before anything is sent. Waiting then would block for a second signal that never comes,
    // hence the isEmpty() test first.
    if (checked.isEmpty() && !checked.wait(20000)) {
        Outcome none;
        // A marker that no test expects, so a missing signal shows up as an error mismatch instead
        // of passing for an empty outcome.
        none.error = QStringLiteral("<no outcome>");
        return none;
    }
    return outcomeOf(checked.first());
}

} // namespace

// Qt Test runs init() and cleanup() around each test function and each of its data rows, so no
// settings, queued answers or recorded requests carry over from one case to the next.
class TestClassCheck : public QObject {
    Q_OBJECT
private:
    TestServices* ts = nullptr;
    LoopbackHttpServer* server = nullptr;

    // Stores the service address under the key the client looks up. A test may call it again
    // before building its client to replace the address set by init().
    void pointAt(const QUrl& address) {
        ts->settings.values.insert(FakeSettingsStore::address(LauncherSettings::App,
                                                              LauncherSettings::Section,
                                                              "ProgramDataService"),
                                   address.toString());
    }

private Q_SLOTS:
    void init() {
        // Must come first, because pointAt() writes into the settings owned by ts.
        ts = new TestServices;
        server = new LoopbackHttpServer;
        pointAt(server->url("/KarneloService.asmx"));
        ts->settings.values.insert(FakeSettingsStore::address(LauncherSettings::App,
                                                              LauncherSettings::Section,
                                                              "ProgramDataNamespace"),
                                   Namespace);
    }
    // The clients are gone by now: they are locals of the test functions, or deleted within the
    // test, so none still refers to ts->services.
    void cleanup() {
        delete server;
        delete ts;
    }

    void defaults() {
        QCOMPARE(ClassCheck::DefaultTimeoutMs, 5000);
        QVERIFY(ClassCheck::ServiceAddressDefault.startsWith("https://"));
        QVERIFY(ClassCheck::ServiceAddressDefault.endsWith(".example/KarneloService.asmx"));
        ClassCheck check(ts->services);
        // Before any query the getters must read as "no update, no error", so a caller may use
        // them without having run a check.
        QVERIFY(!check.AggiornamentoDisponibile());
        QVERIFY(check.urlDownload().isEmpty());
        QVERIFY(check.ERRORE().isEmpty());
        QVERIFY(check.ProgramList().isEmpty());
    }

    void requestAsTheServerReceivedIt() {
        server->enqueue({200, {}, reply("")});
        ClassCheck check(ts->services);
        query(check, "2018.12.0.731");
        QCOMPARE(server->requests.size(), 1);
        const LoopbackHttpServer::Request& request = server->requests[0];
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QByteArray("/KarneloService.asmx"));
        QCOMPARE(request.header("Content-Type"), QByteArray("text/xml; charset=utf-8"));
        QCOMPARE(request.header("SOAPAction"),
                 QByteArray("https://ns.karnelo.example/GetDatiProgrammi"));
        // The lookups above cannot show order, so the raw header list is scanned for positions. If
        // SOAPAction is absent, action stays -1 and the comparison below fails, as it does when
        // Content-Type is absent.
        int contentType = -1;
        int action = -1;
        for (int i = 0; i < request.headers.size(); ++i) {
            if (request.headers[i].first.compare("Content-Type", Qt::CaseInsensitive) == 0)
                contentType = i;
            if (request.headers[i].first.compare("SOAPAction", Qt::CaseInsensitive) == 0)
                action = i;
        }
        QVERIFY(contentType >= 0 && contentType < action);

        QXmlStreamReader body(request.body);
        QVERIFY(body.readNextStartElement());
        QCOMPARE(body.name(), QLatin1String("Envelope"));
        QCOMPARE(body.namespaceUri(), QLatin1String("http://schemas.xmlsoap.org/soap/envelope/"));
        QVERIFY(body.readNextStartElement());
        QCOMPARE(body.name(), QLatin1String("Body"));
        QVERIFY(body.readNextStartElement());
        QCOMPARE(body.name(), QLatin1String("GetDatiProgrammi"));
        QCOMPARE(body.namespaceUri(), Namespace);
        // False here means the operation element closes without a child element: the request sends
        // no parameters, so choosing the program by id is left to the client.
        QVERIFY(!body.readNextStartElement());
        // Reading to the end makes the parser check the closing tags too; hasError() would
        // otherwise speak only for the part read so far.
        while (!body.atEnd())
            body.readNext();
        QVERIFY(!body.hasError());
    }

    void answered_data() {
        QTest::addColumn<QByteArray>("records");
        QTest::addColumn<QString>("current");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("url");
        // A different program with a far higher version, placed ahead of the wanted one. Were the
        // id ignored, 9999.0.0.0 would win and the rows using it would fail.
        const QByteArray others =
            program("3", "9999.0.0.0", "https://h.example/o", "https://h.example/of");
        // Only the revision differs (731 to 732), so the plain URL is expected, not the full
        // download. The escaped ampersand must come back decoded.
        QTest::newRow("newer revision")
            << others + program("26", "2018.12.0.732", "https://h.example/p?a=1&amp;b=2",
                                "https://h.example/f")
            << "2018.12.0.731" << true << true << "2018.12.0.732"
            << "https://h.example/p?a=1&b=2";
        // The build rises from 0 to 1 while the revision drops from 731 to 0. It still counts as
        // newer, so parts are compared from the left, and the full download address is chosen.
        QTest::newRow("newer build")
            << others + program("26", "2018.12.1.0", "https://h.example/p", "https://h.example/f")
            << "2018.12.0.731" << true << true << "2018.12.1.0"
            << "https://h.example/f";
        QTest::newRow("same version")
            << others + program("26", "2018.12.0.731", "https://h.example/p", "https://h.example/f")
            << "2018.12.0.731" << false << false << ""
            << "";
        // The jump to 2019 calls for the full download, whose address is empty. The client does
        // not fall back to the plain URL: it reports the version as available but the result as
        // false.
        QTest::newRow("newer without an address")
            << program("26", "2019.0.0.0", "https://h.example/p", "") << "2018.12.0.731" << false
            << true << "2019.0.0.0"
            << "";
        // A fifth part in the current version is tolerated and does not affect the comparison: 732
        // is still newer than 731.
        QTest::newRow("five parts") << program("26", "2018.12.0.732", "https://h.example/p", "")
                                    << "2018.12.0.731.99" << true << true << "2018.12.0.732"
                                    << "https://h.example/p";
        // An id missing from the list is an ordinary "no update" with an empty error.
        QTest::newRow("no program with the id") << others << "2018.12.0.731" << false << false << ""
                                                << "";
    }
    void answered() {
        QFETCH(QByteArray, records);
        QFETCH(QString, current);
        QFETCH(bool, result);
        QFETCH(bool, available);
        QFETCH(QString, version);
        QFETCH(QString, url);
        server->enqueue({200, {{"Content-Type", "text/xml; charset=utf-8"}}, reply(records)});
        ClassCheck check(ts->services);
        const Outcome o = query(check, current);
        QCOMPARE(o.result, result);
        QCOMPARE(o.available, available);
        QCOMPARE(o.version, version);
        QCOMPARE(o.url, url);
        QCOMPARE(o.error, QString());
        QCOMPARE(check.AggiornamentoDisponibile(), available);
        QCOMPARE(check.urlDownload(), url);
        QCOMPARE(check.ERRORE(), QString());
        // Holds even for the row without a matching id, because the list keeps the programs
        // received and not just the one asked for.
        QVERIFY(!check.ProgramList().isEmpty());
        QCOMPARE(check.ProgramList().last().Nome, QStringLiteral("Benchlight"));
    }

    void malformedCurrentVersionIsAnError_data() {
        QTest::addColumn<QString>("current");
        QTest::newRow("three parts") << "2018.12.0";
        QTest::newRow("letters") << "2018.12.x.1";
        QTest::newRow("negative") << "2018.-12.0.1";
    }
    void malformedCurrentVersionIsAnError() {
        QFETCH(QString, current);
        // Serves as a default, not a queued answer, so the test does not depend on whether the
        // malformed query gets as far as sending a request.
        server->defaultAnswer = {
            200, {}, reply(program("26", "2019.0.0.0", "u", "https://h.example/f"))};
        ClassCheck check(ts->services);
        // Succeeds first so that the getters hold an available update and an address; the checks
        // below then prove that a failed query clears them.
        QVERIFY(query(check, "2018.12.0.731").result);
        const Outcome o = query(check, current);
        QVERIFY(!o.result);
        QVERIFY(!o.available);
        QCOMPARE(o.error, "Error: 3 - Invalid current version: " + current);
        QCOMPARE(check.ERRORE(), o.error);
        QVERIFY(!check.AggiornamentoDisponibile());
        QCOMPARE(check.urlDownload(), QString());
    }

    // Each answered query replaces the list: one program after the first reply, none after the
    // second, without an error.
    void emptyResultClearsTheList() {
        server->enqueue({200, {}, reply(program("26", "2019.0.0.0", "u", "https://h.example/f"))});
        server->enqueue({200, {}, reply("")});
        ClassCheck check(ts->services);
        query(check, "2018.12.0.731");
        QCOMPARE(check.ProgramList().size(), 1);
        const Outcome o = query(check, "2018.12.0.731");
        QVERIFY(!o.result);
        QCOMPARE(o.error, QString());
        QVERIFY(check.ProgramList().isEmpty());
    }

    void failures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("error");
        // An error status does not stop the body from being read for a fault, whose code and text
        // are joined into the message.
        QTest::newRow("500 with a fault")
            << 500 << FaultReply
            << "SOAP Fault: soap:Server - Server was unable to process request.";
        QTest::newRow("500 error page")
            << 500 << QByteArray("<html><body>Error</body></html>") << "Connection failed";
        // The body would be a valid update with status 200, so this row shows that the status
        // alone is enough to reject it.
        QTest::newRow("404 with a result")
            << 404 << reply(program("26", "2019.0.0.0", "u", "f")) << "Connection failed";
        QTest::newRow("200 without a result") << 200 << QByteArray("<a/>") << "Connection failed";
        QTest::newRow("200 empty") << 200 << QByteArray() << "Connection failed";
    }
    void failures() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, error);
        server->enqueue({status, {}, body});
        ClassCheck check(ts->services);
        const Outcome o = query(check, "2018.12.0.731");
        QVERIFY(!o.result);
        QVERIFY(!o.available);
        QCOMPARE(o.error, error);
        QCOMPARE(check.ERRORE(), error);
    }

    void refusedConnection() {
        // No server listens on this port, so the connection is refused and reported with the same
        // text as a bad reply.
        pointAt(QUrl(QStringLiteral("http://127.0.0.1:%1/KarneloService.asmx")
                         .arg(LoopbackHttpServer::closedPort())));
        ClassCheck check(ts->services);
        const Outcome o = query(check, "2018.12.0.731");
        QVERIFY(!o.result);
        QCOMPARE(o.error, QStringLiteral("Connection failed"));
    }

    void serverThatNeverAnswers() {
        LoopbackHttpServer::Answer silent;
        silent.noAnswer = true;
        server->enqueue(silent);
        ClassCheck check(ts->services, 300);
        QElapsedTimer clock;
        clock.start();
        const Outcome o = query(check, "2018.12.0.731");
        // The client's limit is 300 ms; 250 leaves room for timer inaccuracy. The upper bound of
        // 3000 lies below the default of 5000, so passing shows that the constructor's value was
        // used.
        QVERIFY(clock.elapsed() >= 250);
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY(!o.result);
        QCOMPARE(o.error, QStringLiteral("Connection failed"));
    }

    void largeReply() {
        QByteArray records;
        // Ids run from 100 to 499, so none collides with 26. The wanted record comes last and is
        // found only if the whole reply is read, giving 400 + 1 = 401 programs.
        for (int i = 0; i < 400; ++i)
            records += program(QByteArray::number(i + 100), "1.0.0.0",
                               "https://h.example/p" + QByteArray(100, 'x'), "f");
        records += program("26", "2018.12.0.800", "https://h.example/last", "f");
        QVERIFY(records.size() > 100000);
        server->enqueue({200, {}, reply(records)});
        ClassCheck check(ts->services);
        const Outcome o = query(check, "2018.12.0.731");
        QVERIFY(o.result);
        QCOMPARE(o.url, QStringLiteral("https://h.example/last"));
        QCOMPARE(check.ProgramList().size(), 401);
    }

    void replyBeyondTheCapFails() {
        LoopbackHttpServer::Answer endless;
        endless.endless = true;
        server->enqueue(endless);
        // Raised well above the default so that the time limit is not what normally ends the
        // transfer. A timeout gives the same error text, so the text alone does not tell the two
        // apart.
        ClassCheck check(ts->services, 20000);
        const Outcome o = query(check, "2018.12.0.731");
        QVERIFY(!o.result);
        QCOMPARE(o.error, QStringLiteral("Connection failed"));
    }

    void secondQueryWhileOneWaitsIsRefused() {
        LoopbackHttpServer::Answer slow{
            200, {}, reply(program("26", "2019.0.0.0", "u", "https://h.example/f"))};
        slow.delayMs = 300;
        server->enqueue(slow);
        ClassCheck check(ts->services);
        // A spy of its own is needed because query() returns just the first emission, while this
        // test compares two.
        QSignalSpy checked(&check, &ClassCheck::checked);
        check.checkUpdates(26, "2018.12.0.731");
        // Fires at about 50 ms, while the first reply is held back for 300 ms, so the second call
        // meets a query still in progress.
        QTimer::singleShot(50, &check, [&check] { check.checkUpdates(26, "2018.12.0.731"); });
        QTRY_COMPARE_WITH_TIMEOUT(checked.size(), 2, 10000);
        // The refusal is emitted at once and so precedes the outcome of the query started earlier.
        const Outcome nested = outcomeOf(checked[0]);
        const Outcome first = outcomeOf(checked[1]);
        QVERIFY(!nested.result);
        QCOMPARE(nested.error, QStringLiteral("Error: 1 - A query is already running"));
        QVERIFY(first.result);
        QCOMPARE(first.url, QStringLiteral("https://h.example/f"));
        // The refusal must leave no trace: once the first query finishes its own empty error
        // stands, and the single recorded request shows that the second was never sent.
        QCOMPARE(check.ERRORE(), QString());
        QCOMPARE(server->requests.size(), 1);
    }

    // The client is destroyed while its query waits: the query is abandoned and its answer,
    // should one still come, reaches nobody.
    void destroyedWhileTheQueryWaits_data() {
        QTest::addColumn<bool>("answersLate");
        QTest::newRow("never answers") << false;
        QTest::newRow("answers after the end") << true;
    }
    void destroyedWhileTheQueryWaits() {
        QFETCH(bool, answersLate);
        LoopbackHttpServer::Answer answer{
            200, {}, reply(program("26", "2019.0.0.0", "u", "https://h.example/f"))};
        answer.noAnswer = !answersLate;
        answer.delayMs = answersLate ? 300 : 0;
        server->enqueue(answer);
        int outcomes = 0;
        // QPointer turns null when the object is deleted, which lets the test wait for the
        // deletion without touching a dead object.
        QPointer<ClassCheck> check = new ClassCheck(ts->services);
        // Registered before the query starts, so the deletion happens once the request has reached
        // the server and the client is waiting for the reply.
        server->afterRequests(1, [&check] { delete check; });
        QObject::connect(check, &ClassCheck::checked, [&outcomes] { ++outcomes; });
        check->checkUpdates(26, "2018.12.0.731");
        QTRY_VERIFY(!check);
        // Twice the 300 ms delay, so a late answer has time to arrive and would be counted if it
        // still caused a signal.
        QTest::qWait(600);
        QCOMPARE(outcomes, 0);
    }

    // The namespace becomes part of the SOAPAction header, where a line break would end that
    // header and begin another. The client must refuse before sending, hence the check that no
    // request was recorded.
    void namespaceWithALineBreakIsRefused() {
        ts->settings.values.insert(FakeSettingsStore::address(LauncherSettings::App,
                                                              LauncherSettings::Section,
                                                              "ProgramDataNamespace"),
                                   "https://ns.example/\r\nX-Evil: 1");
        ClassCheck check(ts->services);
        const Outcome o = query(check, "2018.12.0.731");
        QCOMPARE(o.error, QStringLiteral("Error: 2 - Invalid service namespace"));
        QVERIFY(server->requests.isEmpty());
    }
};

// Supplies main() with an application object, which the event-driven waits need. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestClassCheck)
#include "tst_classcheck.moc"
