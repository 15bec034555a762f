/*
 * Feeds empty, cut-off, binary, wrongly encoded and very large bytes to three text readers and
 * checks both the result and the time taken. Each _data function lists the bytes with the outcome
 * expected, and the slot of the same name runs once per row. The language rows go through a real
 * file in a temporary folder, because the loader finds its table by path; the style and news rows
 * hand their bytes over in memory.
 */
#include "DamagedFiles.h"
#include "TestServices.h"
#include "localisation/Module_Language.h"
#include "mainwindow/NewsText.h"
#include "mainwindow/VisualStyleTable.h"
#include "platform/TextDecoding.h"
#include "startup/ModulePUB.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

namespace {

// make() recognises this text by equality, so a row whose real input was these same bytes would be
// blown up to 50 MB.
const QByteArray Binary50MB = "<50 MB of binary>";
const QByteArray Entries50MB = "<50 MB of entries>";

// The bytes a row stands for; the large ones are made only when the row runs.
QByteArray make(const QByteArray& bytes) {
    if (bytes == Binary50MB)
        return DamagedFiles::binary(4096).repeated(50 * 256);
    // One row is 17 bytes: 9 up to the last semicolon, 6 for the word and 2 for the line break.
    // The division therefore gives the number of whole rows that fit.
    if (bytes == Entries50MB)
        return QByteArray("1000;0;0;Lingua\r\n").repeated(50 * DamagedFiles::Megabyte / 17);
    return bytes;
}

QByteArray oneMegabyteLine() {
    return "1000;0;0;" + QByteArray(DamagedFiles::Megabyte, 'x') + "\r\n1020;0;0;Dopo\r\n";
}

} // namespace

// The language file, Style.txt and the news text damaged: each reader gives what it documents for
// such a file (texts by their defaults, the last style row, the lines as they stand), in time.
class TestDamagedTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void languageFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text1000"); // GetText(1000, "Default")
        QTest::addColumn<QString>("text1020");
        QTest::newRow("empty") << QByteArray() << "Default"
                               << "Default";
        QTest::newRow("truncated") << QByteArray("1000;0;0;Lingua\r\n1020;0;0;Agg") << "Lingua"
                                   << "Agg";
        // A line that ends before its first semicolon gives no entry, so 1020 falls back to the
        // default while 1000 stays readable.
        QTest::newRow("truncated in the id") << QByteArray("1000;0;0;Lingua\r\n10") << "Lingua"
                                             << "Default";
        QTest::newRow("binary") << DamagedFiles::binary(64 * 1024) << "Default"
                                << "Default";
        // In UTF-8 a continuation byte must follow 0xC3, and 0x28 is none, so the line is read as
        // Windows-1252, where 0xA0 is a no-break space.
        QTest::newRow("invalid UTF-8") << QByteArray("1000;0;0;\xc3\x28\xa0\r\n")
                                       << QString::fromUtf16(u"\u00c3(\u00a0") << "Default";
        // Each line in its own encoding: one Windows-1252 line leaves the UTF-8 ones readable.
        QTest::newRow("Windows-1252 and UTF-8 mixed")
            << QByteArray("1000;0;0;caf\xc3\xa8\r\n1020;0;0;caf\xe8 \x80\r\n")
            << QString::fromUtf16(u"caf\u00e8") << QString::fromUtf16(u"caf\u00e8 \u20ac");
        // The explicit length keeps the bytes after the first NUL. The second NUL is written with
        // three octal digits because \0 followed by 20 would be read as the single character \020.
        QTest::newRow("NUL bytes") << QByteArray("1000;0;0;Lin\0gua\r\n10\00020;0;0;x\r\n", 30)
                                   << QString::fromUtf16(u"Lin\0gua", 7) << "Default";
        // 4294968296 is 2^32 + 1000, so an id cut to 32 bits would turn up as 1000. 1e400 is too
        // large for a double and would become infinity.
        QTest::newRow("ids beyond 32 bits")
            << QByteArray("4294968296;0;0;wrapped\r\n1e400;0;0;infinite\r\n") << "Default"
            << "Default";
        QTest::newRow("a line of 1 MB")
            << oneMegabyteLine() << QString(DamagedFiles::Megabyte, QLatin1Char('x')) << "Dopo";
        QTest::newRow("50 MB of binary") << Binary50MB << "Default"
                                         << "Default";
        QTest::newRow("50 MB of entries") << Entries50MB << "Lingua"
                                          << "Default";
    }
    void languageFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text1000);
        QFETCH(QString, text1020);
        TestServices t;
        ModulePUB::SaveSetting(t.services, QStringLiteral("Path"),
                               t.folder.path() + QStringLiteral("/Benchlight.exe"));
        QVERIFY(QDir(t.folder.path()).mkdir(QStringLiteral("Language")));
        QVERIFY(DamagedFiles::write(t.folder.path() + QStringLiteral("/Language/Benchlight_IT.csv"),
                                    make(bytes)));
        QElapsedTimer clock;
        clock.start();
        // GetText takes no services, so the loaded table is shared by all rows. Rows that expect
        // Default after one that gave Lingua also show that loading replaces the earlier table.
        QVERIFY(Module_Language::LoadLanguage(t.services, QStringLiteral("IT")));
        QVERIFY2(clock.elapsed() < 10000, "loading the table took too long");
        QVERIFY(t.messages.shown.isEmpty());
        QCOMPARE(t.endProgramCalls, 0);
        QCOMPARE(Module_Language::GetText(1000, QStringLiteral("Default")), text1000);
        QCOMPARE(Module_Language::GetText(1020, QStringLiteral("Default")), text1020);
    }

    void styleFile_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("library"); // of the row the file chooses
        // An empty or unknown id leads to Office2013.dll, so that name in a row means no usable id
        // was read.
        QTest::newRow("empty") << QByteArray() << "Office2013.dll";
        QTest::newRow("binary") << DamagedFiles::binary(64 * 1024) << "Office2013.dll";
        QTest::newRow("unclosed quote")
            << QByteArray("\"ID_OPTIONS_STYLEBLUE2010") << "Office2010.dll";
        // The length of 27 takes in the NUL and what follows it. The NUL stays part of the id, so
        // the id matches no row, although a comparison that stopped at the NUL would find one.
        QTest::newRow("NUL after the id")
            << QByteArray("ID_OPTIONS_STYLEBLUE2010\0,x", 27) << "Office2013.dll";
        QTest::newRow("invalid UTF-8 in the id")
            << QByteArray("ID_OPTIONS_STYLE\xc3\x28") << "Office2013.dll";
        QTest::newRow("byte-order mark before a quoted id")
            << QByteArray("\xef\xbb\xbf\"ID_OPTIONS_STYLEBLUE2010\",x") << "Office2010.dll";
        QTest::newRow("a line of 1 MB")
            << "ID_OPTIONS_STYLESCENIC7" + QByteArray(DamagedFiles::Megabyte, ' ')
            << "Windows7.dll";
        QTest::newRow("50 MB of binary") << Binary50MB << "Office2013.dll";
    }
    void styleFile() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, library);
        QElapsedTimer clock;
        // The clock starts before make(), so the limit also covers building the large input.
        clock.start();
        const std::optional<QString> id = VisualStyleTable::ReadStyleId(make(bytes));
        QCOMPARE(QLatin1String(VisualStyleTable::FindRow(id.value_or(QString())).library), library);
        QVERIFY(clock.elapsed() < 5000);
    }

    void newsText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QByteArray() << "";
        QTest::newRow("truncated UTF-8")
            << QByteArray("Novit\xc3") << QString::fromUtf16(u"Novit\u00c3\r\n");
        // A lone \r ends a line, and the \r\n after it ends a second, empty one. The last line has
        // no break of its own and still gets one.
        QTest::newRow("Windows-1252")
            << QByteArray("Novit\xe0\r\r\n\x93ok\x94")
            << QString::fromUtf16(u"Novit\u00e0\r\n\r\n\u201cok\u201d\r\n");
        QTest::newRow("Windows-1252 and UTF-8 mixed")
            << QByteArray("Novit\xc3\xa0\r\nNovit\xe0\n\xe2\x82\xac 5")
            << QString::fromUtf16(u"Novit\u00e0\r\nNovit\u00e0\r\n\u20ac 5\r\n");
        QTest::newRow("NUL bytes") << QByteArray("a\0b\n", 4) << QString::fromUtf16(u"a\0b\r\n", 5);
        QTest::newRow("line breaks only") << QByteArray("\r\n\n\r") << "\r\n\r\n\r\n";
    }
    void newsText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        QCOMPARE(NewsText::JoinLines(platform::decodeText(bytes)), shown);
    }

    // 50 MB of news, binary or a single line, is joined in time.
    void largeNewsText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("50 MB of binary") << Binary50MB;
        // This row is built in full here, and make() passes it through unchanged.
        QTest::newRow("50 MB in one line") << QByteArray(50 * DamagedFiles::Megabyte, 'n');
    }
    void largeNewsText() {
        QFETCH(QByteArray, bytes);
        QElapsedTimer clock;
        clock.start();
        const QString joined = NewsText::JoinLines(platform::decodeText(make(bytes)));
        QVERIFY(joined.endsWith(QStringLiteral("\r\n")));
        QVERIFY(clock.elapsed() < 10000);
    }
};

QTEST_MAIN(TestDamagedTexts)
#include "tst_damagedtexts.moc"
