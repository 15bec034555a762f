#include "AwaitAnswer.h"
#include "LoopbackHttpServer.h"
#include "TestFiles.h"
#include "TestServices.h"
#include "core/ModulePUB.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace {

// Downloads on behalf of a window of the test's own and waits for the answer.
std::optional<bool> download(TestServices& t, const QString& address, const QString& target,
                             int timeoutMs, qint64 maxBytes = platform::Internet::DefaultMaxBytes) {
    QObject window;
    return AwaitAnswer<bool>([&](std::function<void(bool)> done) {
        ModulePUB::DownloadFile(t.services, address, target, &window, done, timeoutMs, maxBytes);
    });
}

} // namespace

// Fetching a web address into a file, as the news box does.
class TestDownloadFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void replacesTheFileOnlyOnACompleteAnswer_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("200 replaces") << 200 << false << false << true;
        QTest::newRow("404 keeps") << 404 << false << false << false;
        QTest::newRow("500 keeps") << 500 << false << false << false;
        QTest::newRow("refused connection keeps") << 200 << false << true << false;
        QTest::newRow("silent server keeps") << 200 << true << false << false;
    }
    void replacesTheFileOnlyOnACompleteAnswer() {
        QFETCH(int, status);
        QFETCH(bool, silent);
        QFETCH(bool, refused);
        QFETCH(bool, replaced);
        TestServices t;
        const QString target = t.folder.path() + QStringLiteral("/news.txt");
        QVERIFY(TestFiles::WriteFile(target, "old news"));
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer a;
        a.status = status;
        a.body = "fresh news";
        a.noAnswer = silent;
        server.enqueue(a);
        const QString address =
            refused
                ? QStringLiteral("http://127.0.0.1:%1/news").arg(LoopbackHttpServer::closedPort())
                : server.url(QStringLiteral("/news/IT.txt")).toString();
        QCOMPARE(download(t, address, target, 300), std::optional<bool>(replaced));
        QCOMPARE(TestFiles::ReadFile(target),
                 replaced ? QByteArray("fresh news") : QByteArray("old news"));
        QCOMPARE(QDir(t.folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("news.txt")});
    }

    // The caller's byte limit: an answer up to it replaces the file, a longer one is refused
    // long before the time-out, also when the server never says how long it is.
    void keepsToTheByteLimit_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("endless");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("at the limit") << 1000 << false << true;
        QTest::newRow("one byte over") << 1001 << false << false;
        QTest::newRow("endless body") << 0 << true << false;
    }
    void keepsToTheByteLimit() {
        QFETCH(int, size);
        QFETCH(bool, endless);
        QFETCH(bool, replaced);
        TestServices t;
        const QString target = t.folder.path() + QStringLiteral("/news.txt");
        QVERIFY(TestFiles::WriteFile(target, "old news"));
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer a;
        a.body = QByteArray(size, 'n');
        a.endless = endless;
        server.enqueue(a);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(
            download(t, server.url(QStringLiteral("/news/IT.txt")).toString(), target, 20000, 1000),
            std::optional<bool>(replaced));
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(TestFiles::ReadFile(target),
                 replaced ? QByteArray(size, 'n') : QByteArray("old news"));
        QCOMPARE(QDir(t.folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("news.txt")});
    }

    void givesUpAfterTheTimeOut() {
        TestServices t;
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer silent;
        silent.noAnswer = true;
        server.enqueue(silent);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(download(t, server.url(QStringLiteral("/")).toString(),
                          t.folder.path() + QStringLiteral("/news.txt"), 300),
                 std::optional<bool>(false));
        QVERIFY(clock.elapsed() >= 250);
        QVERIFY(clock.elapsed() < 3000);
        QVERIFY(!QFile::exists(t.folder.path() + QStringLiteral("/news.txt")));
    }

    void keepsTheWindowResponsiveWhileWaiting() {
        TestServices t;
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer slow;
        slow.delayMs = 300;
        slow.body = "late";
        server.enqueue(slow);
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(20);
        QCOMPARE(download(t, server.url(QStringLiteral("/")).toString(),
                          t.folder.path() + QStringLiteral("/news.txt"), 5000),
                 std::optional<bool>(true));
        QVERIFY(ticks >= 5);
    }

    void onlyWebAddressesAreFetched_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << "file:///etc/hostname";
        QTest::newRow("relative") << "news.txt";
        QTest::newRow("empty") << "";
    }
    void onlyWebAddressesAreFetched() {
        QFETCH(QString, address);
        TestServices t;
        QCOMPARE(download(t, address, t.folder.path() + QStringLiteral("/news.txt"), 300),
                 std::optional<bool>(false));
        QVERIFY(t.internet.requested.isEmpty());
        QVERIFY(!QFile::exists(t.folder.path() + QStringLiteral("/news.txt")));
    }

    // The window that asked goes away while the server keeps silent, or before its late answer:
    // the download is abandoned, nobody is told, and the file stays as it was.
    void windowClosedDuringTheDownload_data() {
        QTest::addColumn<bool>("answersLate");
        QTest::newRow("never answers") << false;
        QTest::newRow("answers after the close") << true;
    }
    void windowClosedDuringTheDownload() {
        QFETCH(bool, answersLate);
        TestServices t;
        const QString target = t.folder.path() + QStringLiteral("/news.txt");
        QVERIFY(TestFiles::WriteFile(target, "old news"));
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer answer;
        answer.body = "fresh news";
        answer.noAnswer = !answersLate;
        answer.delayMs = answersLate ? 300 : 0;
        server.enqueue(answer);
        int answers = 0;
        QPointer<QObject> window = new QObject;
        server.afterRequests(1, [&window] { delete window; });
        ModulePUB::DownloadFile(
            t.services, server.url(QStringLiteral("/news/IT.txt")).toString(), target, window,
            [&answers](bool) { ++answers; }, 5000);
        QTRY_VERIFY(!window);
        QTest::qWait(600);
        QCOMPARE(answers, 0);
        QCOMPARE(TestFiles::ReadFile(target), QByteArray("old news"));
        QCOMPARE(QDir(t.folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("news.txt")});
    }
};

QTEST_MAIN(TestDownloadFile)
#include "tst_downloadfile.moc"
