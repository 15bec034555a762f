#include "LoopbackHttpServer.h"
#include "TestServices.h"
#include "core/ModulePUB.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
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
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("old news");
        }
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
        QCOMPARE(ModulePUB::DownloadFile(t.services, address, target, 300), replaced);
        QCOMPARE(contents(target), replaced ? QByteArray("fresh news") : QByteArray("old news"));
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
        QVERIFY(!ModulePUB::DownloadFile(t.services, server.url(QStringLiteral("/")).toString(),
                                         t.folder.path() + QStringLiteral("/news.txt"), 300));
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
        QVERIFY(ModulePUB::DownloadFile(t.services, server.url(QStringLiteral("/")).toString(),
                                        t.folder.path() + QStringLiteral("/news.txt"), 5000));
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
        QVERIFY(!ModulePUB::DownloadFile(t.services, address,
                                         t.folder.path() + QStringLiteral("/news.txt"), 300));
        QVERIFY(t.internet.requested.isEmpty());
        QVERIFY(!QFile::exists(t.folder.path() + QStringLiteral("/news.txt")));
    }
};

QTEST_MAIN(TestDownloadFile)
#include "tst_downloadfile.moc"
