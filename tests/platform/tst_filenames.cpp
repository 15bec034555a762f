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
        QTest::newRow("Windows-1252")
            << QByteArray("\xe0\x80\x9c\x81") << QString::fromUtf8("à€œ\u0081");
        QTest::newRow("broken UTF-8 read as Windows-1252")
            << QByteArray("\xc3\xa0 \xe0") << QStringLiteral(u"\u00c3\u00a0 \u00e0");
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
        QTest::newRow("CR LF") << "a\r\nb\r\n" << QStringList{"a", "b"};
        QTest::newRow("lone CR and LF") << "a\rb\nc" << QStringList{"a", "b", "c"};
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
