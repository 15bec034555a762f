/*
 * Runs three platform functions on tables of input and expected output: findFileNoCase on real
 * files in a temporary folder, decodeText on raw bytes and splitLines on decoded text. Qt Test
 * calls a function ending in _data first and then its namesake once per row, so the columns added
 * there must match the QFETCH names and types. The rows share no state.
 */
#include "platform/FileNames.h"
#include "platform/TextDecoding.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Finding the collection's files whatever the case of their names, and reading their text.
class TestFileNames : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void findsNamesWithoutRegardToCase_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found");
        QTest::newRow("exact") << "Language/Benchlight_IT.csv"
                               << "Language/Benchlight_IT.csv";
        QTest::newRow("file name case") << "Language/BENCHLIGHT_it.CSV"
                                        << "Language/Benchlight_IT.csv";
        QTest::newRow("folder case") << "language/Benchlight_IT.csv"
                                     << "Language/Benchlight_IT.csv";
        // Help/a.chm and Help/A.chm are both created, so a search that settled for the first name
        // equal but for case could return the wrong one.
        QTest::newRow("exact wins") << "Help/a.chm"
                                    << "Help/a.chm";
        QTest::newRow("missing stays as asked") << "Language/Benchlight_EN.csv"
                                                << "Language/Benchlight_EN.csv";
        QTest::newRow("missing folder stays as asked") << "Tools/x.exe"
                                                       << "Tools/x.exe";
    }
    void findsNamesWithoutRegardToCase() {
        QFETCH(QString, asked);
        QFETCH(QString, found);
        QTemporaryDir dir;
        const QString root = dir.path() + QLatin1Char('/');
        QDir().mkpath(root + QStringLiteral("Language"));
        QDir().mkpath(root + QStringLiteral("Help"));
        for (const char* name : {"Language/Benchlight_IT.csv", "Help/a.chm", "Help/A.chm"}) {
            QFile file(root + QLatin1String(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(platform::findFileNoCase(root + asked), root + found);
    }

    void decodesText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ASCII") << QByteArray("abc") << "abc";
        QTest::newRow("UTF-8") << QByteArray("\xc3\xa0\xe2\x82\xac") << QString::fromUtf8("à€");
        QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xef\xbb\xbfx") << "x";
        // E0 80 can't start a UTF-8 character, so the bytes are read one by one: E0 is à, 80 is €,
        // 9C is œ. Windows-1252 assigns no character to 81, which is kept as the control character
        // U+0081.
        QTest::newRow("Windows-1252")
            << QByteArray("\xe0\x80\x9c\x81") << QString::fromUtf8("à€œ\u0081");
        // C3 A0 by itself would be à, but the unfinished E0 after the space fails the whole line,
        // so C3 and A0 become two characters.
        QTest::newRow("broken UTF-8 read as Windows-1252")
            << QByteArray("\xc3\xa0 \xe0") << QStringLiteral(u"\u00c3\u00a0 \u00e0");
    }

    // Each line is UTF-8 when it is valid UTF-8 and Windows-1252 otherwise; line ends stay.
    void decodesEachLineApart_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("UTF-8 line, then a Windows-1252 line (CR LF)")
            << QByteArray("caf\xc3\xa8\r\ncaf\xe8 \x80\r\n")
            << QString::fromUtf8("cafè\r\ncafè €\r\n");
        QTest::newRow("Windows-1252 line, then a UTF-8 line (lone LF)")
            << QByteArray("perch\xe9\nperch\xc3\xa9") << QString::fromUtf8("perché\nperché");
        QTest::newRow("lone CR ends a line")
            << QByteArray("\x93x\x94\r\xe2\x80\x9cx\xe2\x80\x9d") << QString::fromUtf8("“x”\r“x”");
        QTest::newRow("one bad byte spoils only its own line")
            << QByteArray("\xc3\xa0\n\xc3\xa0 \xff\n\xc3\xa0")
            << QString::fromUtf8("à\n\u00c3\u00a0 \u00ff\nà");
        // C3 needs a following byte from 80 to BF and meets the CR instead. A8 may not be joined
        // to it across the line end, so both are read as Windows-1252. The literal is split before
        // b because the hex escape would take b as one more digit.
        QTest::newRow("a sequence cut by a line end is no UTF-8")
            << QByteArray("a\xc3\r\n\xa8"
                          "b")
            << QStringLiteral(u"a\u00c3\r\n\u00a8b");
        // The mark is dropped but doesn't commit the rest to UTF-8: E8 before the CR is still read
        // as è.
        QTest::newRow("byte-order mark, then a Windows-1252 line")
            << QByteArray("\xef\xbb\xbf"
                          "caff\xe8\r\n\xe2\x82\xac")
            << QString::fromUtf8("caffè\r\n€");
        QTest::newRow("a byte-order mark on a later line is text") << QByteArray("a\n\xef\xbb\xbf"
                                                                                 "b")
                                                                   << QStringLiteral(u"a\n\ufeffb");
        // CR LF, LF and CR are three ends in a row, and E8 stands alone on the fourth line.
        QTest::newRow("empty lines kept")
            << QByteArray("\r\n\n\r\xe8") << QStringLiteral(u"\r\n\n\r\u00e8");
    }
    void decodesEachLineApart() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(platform::decodeText(bytes), text);
    }
    void decodesText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(platform::decodeText(bytes), text);
    }

    void splitsLines_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("no end") << "a" << QStringList{"a"};
        // An end closes a line without opening another, so the final CR LF adds no empty string.
        QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lone CR and LF") << "a\rb\nc" << QStringList{"a", "b", "c"};
        // Only CR followed by LF is a single end. Here LF ends "a" and CR ends an empty line.
        QTest::newRow("LF CR is two ends") << "a\n\rb" << QStringList{"a", "", "b"};
        QTest::newRow("empty lines") << "\r\n\r\n" << QStringList{"", ""};
    }
    void splitsLines() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QStringList got;
        for (const QStringView line : platform::splitLines(text))
            got.append(line.toString());
        QCOMPARE(got, lines);
    }
};

QTEST_MAIN(TestFileNames)
#include "tst_filenames.moc"
