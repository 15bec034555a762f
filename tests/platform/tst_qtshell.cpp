/*
 * Covers the rule for which addresses count as web addresses, the shell's refusal to open others,
 * and the starting of programs. The address table goes through isWebAddress alone, so nothing is
 * opened; openUrl is called only with addresses it must turn down.
 */
#include "platform/QtShell.h"
#include "platform/WebAddress.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Which addresses may be opened, and starting programs with argument lists.
class TestQtShell : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void webAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("web");
        QTest::newRow("http") << "http://www.example.com" << true;
        QTest::newRow("https with path") << "https://example.com/news/IT.txt" << true;
        QTest::newRow("upper-case scheme") << "HTTPS://example.com" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("mailto") << "mailto:someone@example.com" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        QTest::newRow("relative") << "news.txt" << false;
        // The right scheme is not enough: with three slashes the host is empty and /x is the path.
        QTest::newRow("no host") << "http:///x" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank inside host") << "http://exa mple.com" << false;
    }
    void webAddresses() {
        QFETCH(QString, address);
        QFETCH(bool, web);
        QCOMPARE(platform::isWebAddress(address), web);
    }

    void refusesToOpenOtherAddresses() {
        platform::QtShell shell;
        QVERIFY(!shell.openUrl(QUrl(QStringLiteral("file:///etc/passwd"))));
        QVERIFY(!shell.openUrl(QUrl(QStringLiteral("Benchlight.exe"))));
    }

    // The file name holds a blank and a semicolon, so it arrives whole only if the argument list
    // is not split or run through a command line. As the name is relative, the file lands in the
    // folder only if the working folder was set.
    void startsAProgramInItsWorkingFolder() {
        const QString touch = QStandardPaths::findExecutable(QStringLiteral("touch"));
        if (touch.isEmpty())
            QSKIP("no touch program");
        QTemporaryDir dir;
        platform::QtShell shell;
        QVERIFY(shell.startProgram(touch, {QStringLiteral("made by; a test")}, dir.path()));
        // The program runs on its own after startProgram returns, so the file is polled for.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.path() + QStringLiteral("/made by; a test")),
                                 5000);
    }

    // Failure to start shows in the return value, for a path that does not exist and for an empty
    // one.
    void aMissingProgramDoesNotStart() {
        QTemporaryDir dir;
        platform::QtShell shell;
        QVERIFY(!shell.startProgram(dir.path() + QStringLiteral("/Tool/Tool.exe"), {}, dir.path()));
        QVERIFY(!shell.startProgram(QString(), {}, QString()));
    }
};

QTEST_MAIN(TestQtShell)
#include "tst_qtshell.moc"
