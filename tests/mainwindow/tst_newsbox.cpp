/*
 * Runs a news box against a loopback HTTP server and checks the text shown, the tooltip and the
 * file news.txt together. A test loads a table that names the address, queues the server's answer
 * and then starts the download; fetch() returns once the end has been signalled. A good answer
 * replaces news.txt and is shown from then on, a failed one leaves the file alone and shows what
 * it holds, and a missing connection shows a message instead. init() and cleanup() give each row
 * new objects, so no news carries over.
 */
#include "LoopbackHttpServer.h"
#include "TableFixture.h"
#include "TestFiles.h"
#include "TestServices.h"
#include "kit/FlatEdit.h"
#include "kit/PlainText.h"
#include "mainwindow/NewsBox.h"
#include "mainwindow/NewsText.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

// The marker tells a file that is absent from one that is empty.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class TestNewsBox : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> ts;
    std::unique_ptr<LoopbackHttpServer> server;
    std::unique_ptr<kit::FlatEdit> box;
    std::unique_ptr<NewsBox> news;

    QString newsPath() const { return ts->folder.path() + QStringLiteral("/news.txt"); }

    // The string table names the news address on the loopback server (or on a closed port).
    void loadTable(const QByteArray& extra = {}, bool refused = false) {
        // The closed port stands for a server that refuses the connection. The address stops
        // before the language code, which the download adds together with ".txt".
        addressBase = refused ? QStringLiteral("http://127.0.0.1:") +
                                    QString::number(LoopbackHttpServer::closedPort()) +
                                    QStringLiteral("/news/bl_")
                              : server->url(QStringLiteral("/news/bl_")).toString();
        QVERIFY(LoadTestTable(*ts, "1433;0;0;" + addressBase.toLatin1() + "\r\n" + extra));
    }
    // Kept so that a test can build the address it expects in the tooltip, also when the server's
    // own address is not the one in use.
    QString addressBase;

    // Clicks the news box and waits, as the window would, until the box shows the outcome.
    void fetch() {
        // When nothing is downloaded, the end is signalled inside ScaricaNews. The spy is
        // therefore made first, and the wait is skipped if the signal has already come; waiting
        // for it then would run into the time-out.
        QSignalSpy done(news.get(), &NewsBox::finished);
        news->ScaricaNews();
        if (done.isEmpty())
            QVERIFY(done.wait(5000));
        QCOMPARE(done.count(), 1);
    }

private Q_SLOTS:
    void init() {
        ts = std::make_unique<TestServices>();
        server = std::make_unique<LoopbackHttpServer>();
        box = std::make_unique<kit::FlatEdit>();
        // Tests recognise a box that was never written to by this text.
        box->setText(QStringLiteral("Cosa di nuovo"));
        news = std::make_unique<NewsBox>(ts->services, ts->run, box.get());
        // A silent server costs 400 ms this way, well inside the 5000 ms that the tests wait for
        // the end.
        news->setTimeout(400);
    }

    void cleanup() {
        // The news box was built from the services and a plain pointer to the box, so it goes
        // first and the rest follows in reverse order of creation. A test may have destroyed it
        // already; resetting an empty pointer does nothing.
        news.reset();
        box.reset();
        server.reset();
        ts.reset();
    }

    void shownLineByLine_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("scrollBars");
        // CR LF, a lone LF and a lone CR each end a line, and each line is shown with CR LF, the
        // last one included.
        QTest::newRow("line ends")
            << QByteArray("uno\r\ndue\ntre\rquattro") << "uno\r\ndue\r\ntre\r\nquattro\r\n"
            << 0;
        QTest::newRow("last line ended") << QByteArray("uno\r\n") << "uno\r\n" << 0;
        QTest::newRow("empty") << QByteArray() << "" << 0;
        // The limit lies between these two rows: 68 characters in a line need no scroll bar, and
        // 69 switch the value from 0 to 2.
        QTest::newRow("68 characters") << QByteArray(68, 'a') << QString(68, u'a') + "\r\n" << 0;
        QTest::newRow("69 characters") << QByteArray(69, 'a') << QString(69, u'a') + "\r\n" << 2;
        // The byte E8 alone is not valid UTF-8 and is read as Windows-1252, while C3 A8 in the
        // next row is valid; both give the same letter.
        QTest::newRow("windows-1252") << QByteArray("caff\xe8") << QStringLiteral("caffè\r\n") << 0;
        QTest::newRow("utf-8") << QByteArray("caff\xc3\xa8") << QStringLiteral("caffè\r\n") << 0;
        QTest::newRow("markup stays text")
            << QByteArray("<b>x</b>") << QStringLiteral("<b>x</b>\r\n") << 0;
    }

    void shownLineByLine() {
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        QFETCH(int, scrollBars);
        loadTable();
        LoopbackHttpServer::Answer answer;
        answer.body = body;
        server->enqueue(answer);
        fetch();
        QCOMPARE(box->text(), shown);
        QCOMPARE(box->scrollBars(), scrollBars);
        // The file keeps the bytes as they were received; line ends and encoding are dealt with
        // for the display alone.
        QCOMPARE(Contents(newsPath()), body);
        const QString address = server->url(QStringLiteral("/news/bl_IT.txt")).toString();
        QCOMPARE(box->toolTip(), kit::PlainToolTip(address));
        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(server->requests.at(0).path, QByteArray("/news/bl_IT.txt"));
    }

    // A line that is not UTF-8 is read in the code page of the news's language.
    void shownInTheCodePageOfItsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        // The literal is split after \xfe because the following "a" is a hexadecimal digit and
        // would be taken into the escape.
        QTest::newRow("Romanian in Windows-1250")
            << "RO"
            << QByteArray("Rom\xe2n\xe3\r\n\xfe"
                          "ar\xe3 \xbai \xfe\xe3rm")
            << QString::fromUtf8("Română\r\nţară şi ţărm\r\n");
        // The encoding is decided line by line: the first line is valid UTF-8, and the second
        // contains FE, which never occurs in UTF-8, so it falls back to Windows-1250.
        QTest::newRow("a UTF-8 line of Romanian news stays UTF-8")
            << "RO"
            << QByteArray("Rom\xc3\xa2n\xc4\x83\r\n\xfe"
                          "ar\xe3")
            << QString::fromUtf8("Română\r\nţară\r\n");
        QTest::newRow("Italian in Windows-1252")
            << "IT" << QByteArray("\x93Novit\xe0\x94 \x96 \x80 5")
            << QString::fromUtf8("“Novità” – € 5\r\n");
    }

    void shownInTheCodePageOfItsLanguage() {
        QFETCH(QString, language);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        loadTable();
        // The language settles both the name of the file asked for and the code page of the
        // fallback: "RO" asks for bl_RO.txt.
        ts->run.CurrentLanguage = language;
        LoopbackHttpServer::Answer answer;
        answer.body = body;
        server->enqueue(answer);
        fetch();
        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(server->requests.at(0).path, "/news/bl_" + language.toLatin1() + ".txt");
        QCOMPARE(box->text(), shown);
    }

    void failureKeepsTheEarlierNews_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("refused");
        QTest::newRow("404") << 404 << false << false;
        QTest::newRow("500") << 500 << false << false;
        // In this row and the next the status 200 plays no part, because no answer ever arrives.
        QTest::newRow("refused connection") << 200 << false << true;
        QTest::newRow("server never answers") << 200 << true << false;
    }

    void failureKeepsTheEarlierNews() {
        QFETCH(int, status);
        QFETCH(bool, silent);
        QFETCH(bool, refused);
        loadTable({}, refused);
        QVERIFY(TestFiles::WriteFile(newsPath(), "vecchie notizie\r\nseconda riga"));
        LoopbackHttpServer::Answer answer;
        answer.status = status;
        answer.body = "nuove notizie";
        answer.noAnswer = silent;
        server->enqueue(answer);

        // The window keeps running while the download waits.
        int ticks = 0;
        // The timer ticks only while the event loop runs. With the silent server, 400 ms leave
        // room for about 40 ticks and 10 are demanded; a blocking wait would give none.
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
        timer.start();
        QSignalSpy done(news.get(), &NewsBox::finished);
        news->ScaricaNews();
        // fetch() is not used here because the state between the click and the end matters: the
        // download is under way and nothing has been signalled before events are processed.
        QVERIFY(news->isDownloading());
        QCOMPARE(done.count(), 0);
        QVERIFY(done.wait(5000));
        if (silent)
            QVERIFY(ticks >= 10);

        QCOMPARE(Contents(newsPath()), QByteArray("vecchie notizie\r\nseconda riga"));
        QCOMPARE(box->text(), QStringLiteral("vecchie notizie\r\nseconda riga\r\n"));
        // The tooltip names the address that was tried, although the text comes from the earlier
        // file.
        QCOMPARE(box->toolTip(), kit::PlainToolTip(addressBase + QStringLiteral("IT.txt")));
        QVERIFY(!news->isDownloading());
    }

    // With no news file the box keeps its text, and its tooltip until a file is read.
    void failureWithoutAnyNewsFile() {
        loadTable();
        LoopbackHttpServer::Answer answer;
        answer.status = 404;
        server->enqueue(answer);
        fetch();
        QVERIFY(!QFile::exists(newsPath()));
        QCOMPARE(box->text(), QStringLiteral("Cosa di nuovo"));
        QCOMPARE(box->toolTip(), QString());

        // The second round starts from other values, so keeping them cannot be confused with going
        // back to the initial text and an empty tooltip.
        box->setText(QStringLiteral("earlier news"));
        box->setToolTip(QStringLiteral("earlier address"));
        server->enqueue(answer);
        fetch();
        QCOMPARE(box->text(), QStringLiteral("earlier news"));
        QCOMPARE(box->toolTip(), QStringLiteral("earlier address"));
    }

    // News up to the cap is shown; a longer answer is refused long before the time-out, also
    // when the server never says how long it is, and the earlier news stays.
    void keepsToTheCap_data() {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<bool>("shown");
        QTest::newRow("at the cap") << NewsText::MaxBytes << false << true;
        QTest::newRow("one byte over") << NewsText::MaxBytes + 1 << false << false;
        // The size is of no use for a body that never ends, so it is 0 here.
        QTest::newRow("endless body") << qint64(0) << true << false;
    }

    void keepsToTheCap() {
        QFETCH(qint64, size);
        QFETCH(bool, endless);
        QFETCH(bool, shown);
        loadTable();
        QVERIFY(TestFiles::WriteFile(newsPath(), "vecchie"));
        LoopbackHttpServer::Answer answer;
        answer.body = QByteArray(size, 'x');
        answer.endless = endless;
        server->enqueue(answer);
        // The time-out is far beyond the 5000 ms that fetch() waits, so a refusal seen in time
        // must come from the cap.
        news->setTimeout(60000);
        fetch();
        QCOMPARE(Contents(newsPath()), shown ? answer.body : QByteArray("vecchie"));
        QCOMPARE(box->text(), shown ? QString(size, u'x') + QStringLiteral("\r\n")
                                    : QStringLiteral("vecchie\r\n"));
        // Hidden files are listed too, so a partial download left behind under another name would
        // fail the test.
        QCOMPARE(QDir(ts->folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("news.txt")});
    }

    // The box goes away while its download waits: the request is abandoned at once (not at its
    // time-out), a late answer reaches nobody, and news.txt stays as it was.
    void boxGoneWhileDownloading_data() {
        QTest::addColumn<bool>("answersLate");
        QTest::newRow("server keeps silent") << false;
        QTest::newRow("server answers after the end") << true;
    }

    void boxGoneWhileDownloading() {
        QFETCH(bool, answersLate);
        loadTable();
        QVERIFY(TestFiles::WriteFile(newsPath(), "vecchie"));
        LoopbackHttpServer::Answer answer;
        answer.body = "nuove notizie";
        answer.noAnswer = !answersLate;
        // The late answer comes after 300 ms, when the news box is already gone; in the other row
        // the server stays silent and needs no delay.
        answer.delayMs = answersLate ? 300 : 0;
        server->enqueue(answer);
        news->setTimeout(60000);
        int ends = 0;
        connect(news.get(), &NewsBox::finished, this, [&ends] { ++ends; });
        // The news box is destroyed once the server has received the request, so the download is
        // certainly in flight at that moment.
        server->afterRequests(1, [this] { news.reset(); });
        news->ScaricaNews();
        QTRY_VERIFY(!news);
        // The closed connection shows that the request was dropped; with a time-out of 60000 ms,
        // its closing within 5000 ms cannot be the time-out's doing.
        QTRY_COMPARE_WITH_TIMEOUT(server->closedConnections, 1, 5000);
        // Longer than the 300 ms delay, so a late answer would have had time to do harm before the
        // checks.
        QTest::qWait(500);
        QCOMPARE(ends, 0);
        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(box->text(), QStringLiteral("Cosa di nuovo"));
        QCOMPARE(box->toolTip(), QString());
        QCOMPARE(Contents(newsPath()), QByteArray("vecchie"));
        QCOMPARE(QDir(ts->folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("news.txt")});
    }

    void secondClickWhileDownloadingDoesNothing() {
        loadTable();
        LoopbackHttpServer::Answer answer;
        answer.body = "notizie";
        // The delay keeps the first download open during the second call and stays below the
        // time-out of 400 ms.
        answer.delayMs = 200;
        server->enqueue(answer);
        QSignalSpy done(news.get(), &NewsBox::finished);
        news->ScaricaNews();
        news->ScaricaNews();
        QVERIFY(done.wait(5000));
        // The extra wait gives a second download the chance to show itself in the counts.
        QTest::qWait(100);
        QCOMPARE(done.count(), 1);
        QCOMPARE(server->requests.size(), 1);
        QCOMPARE(box->text(), QStringLiteral("notizie\r\n"));
    }

    void offline_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QString>("shown");
        QTest::newRow("default text") << QByteArray() << "Assenza connessione internet";
        // Row 1434 replaces the built-in message; loadTable appends it after the row with the
        // address.
        QTest::newRow("table text")
            << QByteArray("1434;0;0;Nessuna connessione\r\n") << "Nessuna connessione";
    }

    void offline() {
        QFETCH(QByteArray, table);
        QFETCH(QString, shown);
        loadTable(table);
        QVERIFY(TestFiles::WriteFile(newsPath(), "vecchie"));
        box->setToolTip(QStringLiteral("earlier address"));
        // The file with earlier news exists, yet the message is shown in its place, and no request
        // is even begun.
        ts->internet.connected = false;
        fetch();
        QCOMPARE(box->text(), shown);
        QCOMPARE(box->toolTip(), QStringLiteral("earlier address"));
        QVERIFY(server->requests.isEmpty());
        QVERIFY(ts->internet.requested.isEmpty());
    }

    void languageCodeThatIsNoNameFetchesNothing() {
        loadTable();
        QVERIFY(TestFiles::WriteFile(newsPath(), "vecchie"));
        // The code becomes part of the address, so one that is not a plain name must be turned
        // down before a request is made. The earlier news is shown as after a failed download, but
        // the tooltip stays empty.
        ts->run.CurrentLanguage = QStringLiteral("../x");
        fetch();
        QVERIFY(ts->internet.requested.isEmpty());
        QCOMPARE(box->text(), QStringLiteral("vecchie\r\n"));
        QCOMPARE(box->toolTip(), QString());
    }

    void addressThatIsNoWebAddressFetchesNothing() {
        // The table is loaded directly because loadTable writes an http address. With no news.txt
        // to fall back on, the box keeps its first text.
        QVERIFY(LoadTestTable(*ts, "1433;0;0;file:///etc/\r\n"));
        fetch();
        QVERIFY(ts->internet.requested.isEmpty());
        QCOMPARE(box->text(), QStringLiteral("Cosa di nuovo"));
    }
};

QTEST_MAIN(TestNewsBox)
#include "tst_newsbox.moc"
