/*
 * Checks string helpers that need no window: one joins a base address and a language code into the
 * address of a news text, the other gives a text uniform line ends. A slot ending in _data fills a
 * table, and Qt Test runs the slot of the same name once per row. The column names there must
 * match the QFETCH and QTEST names. The last slot ties the length of a joined text to the scroll
 * bar limit.
 */
#include "mainwindow/NewsText.h"

#include <QTest>

class TestNewsText : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void address_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("italian") << "https://news.benchlight.example/news_"
                                 << "IT"
                                 << "https://news.benchlight.example/news_IT.txt";
        QTest::newRow("http too") << "http://h.example/n/"
                                  << "EN"
                                  << "http://h.example/n/EN.txt";
        QTest::newRow("missing base") << ""
                                      << "IT"
                                      << "";
        // A rejected code gives an empty address, not a shortened one. This code holds dots and a
        // slash; the E.N row tests a dot alone.
        QTest::newRow("code with a slash") << "https://h.example/n/"
                                           << "../x"
                                           << "";
        QTest::newRow("code with a dot") << "https://h.example/n/"
                                         << "E.N"
                                         << "";
        QTest::newRow("not http") << "file:///etc/"
                                  << "IT"
                                  << "";
        QTest::newRow("relative") << "news/"
                                  << "IT"
                                  << "";
    }
    void address() {
        QFETCH(QString, base);
        QFETCH(QString, code);
        QTEST(NewsText::NewsAddress(base, code), "expected");
    }

    void joinLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("crlf") << "a\r\nb\r\n"
                              << "a\r\nb\r\n";
        QTest::newRow("last line without end") << "a\r\nb"
                                               << "a\r\nb\r\n";
        // A CR without LF ends a line too, so two lines come out, both ended with CR LF.
        QTest::newRow("lone cr") << "a\rb"
                                 << "a\r\nb\r\n";
        QTest::newRow("lone lf") << "a\nb"
                                 << "a\r\nb\r\n";
        // A CR LF pair counts as one line end. Taken as two, it would add blank lines here.
        QTest::newRow("blank line kept") << "a\r\n\r\nb"
                                         << "a\r\n\r\nb\r\n";
        QTest::newRow("empty file") << ""
                                    << "";
    }
    void joinLines() {
        QFETCH(QString, text);
        QTEST(NewsText::JoinLines(text), "expected");
    }

    void scrollBarRule() {
        // One line of 68 characters gives 70 with CR LF: no scroll bar; 69 gives 71.
        QCOMPARE(NewsText::JoinLines(QString(68, QLatin1Char('x'))).size(), 70);
        // The comparison is strict: 70 must not exceed the limit and 71 must, which pins
        // ScrollBarAfter to 70.
        QVERIFY(!(NewsText::JoinLines(QString(68, QLatin1Char('x'))).size() >
                  NewsText::ScrollBarAfter));
        QVERIFY(NewsText::JoinLines(QString(69, QLatin1Char('x'))).size() >
                NewsText::ScrollBarAfter);
    }
};

QTEST_MAIN(TestNewsText)
#include "tst_newstext.moc"
