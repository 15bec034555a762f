#include "TestServices.h"
#include "core/WebPage.h"

#include <QTest>

// A web page is opened only for a web address, and a browser that cannot be started is named
// to the user with the address.
class TestWebPage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensOrSaysWhy_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("browserStarts");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("result");
        const QString site = QStringLiteral("https://www.karnelo.example/Tendro/");
        QTest::newRow("opened") << site << true << QList<QUrl>{QUrl(site)} << QStringList{} << true;
        QTest::newRow("no browser")
            << site << false << QList<QUrl>{QUrl(site)}
            << QStringList{"Cannot open: https://www.karnelo.example/Tendro/"} << false;
        QTest::newRow("http, no browser")
            << "http://127.0.0.1:8080/x" << false << QList<QUrl>{QUrl("http://127.0.0.1:8080/x")}
            << QStringList{"Cannot open: http://127.0.0.1:8080/x"} << false;
        QTest::newRow("no web address")
            << "file:///etc/passwd" << false << QList<QUrl>{} << QStringList{} << false;
        QTest::newRow("empty") << "" << false << QList<QUrl>{} << QStringList{} << false;
    }
    void opensOrSaysWhy() {
        QFETCH(QString, address);
        QFETCH(bool, browserStarts);
        QFETCH(QList<QUrl>, opened);
        QFETCH(QStringList, messages);
        QFETCH(bool, result);
        TestServices t;
        t.shell.openResult = browserStarts;

        QCOMPARE(OpenWebPage(t.services, address), result);

        QCOMPARE(t.shell.opened, opened);
        QCOMPARE(t.messages.texts(), messages);
        for (const FakeMessages::Shown& shown : t.messages.shown) {
            QCOMPARE(shown.icon, platform::Messages::Icon::None);
            QCOMPARE(shown.buttons, platform::Messages::Buttons::Ok);
            QCOMPARE(shown.title, QStringLiteral("Benchlight"));
        }
    }
};

QTEST_MAIN(TestWebPage)
#include "tst_webpage.moc"
