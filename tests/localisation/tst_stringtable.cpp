/*
 * Follows a language file from its bytes to a text looked up by id: ParseStringTable is tried on
 * byte arrays, LoadLanguage and GetText on files written to a Language folder, and two small
 * helpers on plain strings. A Launcher sets up the folder and "Path"; a test then writes its
 * tables, calls LoadLanguage and only after that asks for texts. GetText, StringCount and
 * ShowTextIds take no services object: they answer from the table loaded last, which the tests
 * share. A test that looks up texts therefore has to load its own table first.
 */
#include "FailingFileReader.h"
#include "TestServices.h"
#include "core/LanguageCode.h"
#include "core/ModulePUB.h"
#include "localisation/Module_Language.h"
#include "localisation/StringTableFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Module_Language;

namespace {

// Turns each entry into "id|text", so that one QCOMPARE covers order, duplicates and blanks at the
// ends of a text.
QStringList describe(const std::vector<StringEntry>& entries) {
    QStringList out;
    for (const StringEntry& e : entries)
        out.append(QString::number(e.TextId) + QLatin1Char('|') + e.Text);
    return out;
}

} // namespace

// Reading the language files and looking texts up by id.
class TestStringTable : public QObject {
    Q_OBJECT

    // A launcher folder whose "Path" names Benchlight.exe in it, with a Language folder.
    struct Launcher {
        // Only the folder is created, not Benchlight.exe: the stored path serves for its stem,
        // which makes "IT" look for Benchlight_IT.csv.
        Launcher() {
            QDir().mkpath(languageFolder());
            ModulePUB::SaveSetting(t.services, QStringLiteral("Path"),
                                   t.folder.path() + QStringLiteral("/Benchlight.exe"));
        }
        QString languageFolder() const { return t.folder.path() + QStringLiteral("/Language"); }
        // The file is closed when the function returns, so its bytes are on disk before a
        // following LoadLanguage reads them.
        void write(const QString& name, const QByteArray& bytes) const {
            QFile file(languageFolder() + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        TestServices t;
    };

private Q_SLOTS:
    void parse_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("showIds");
        QTest::newRow("CR LF") << QByteArray("1;a;b;Uno\r\n2;a;b;Due\r\n")
                               << QStringList{"1|Uno", "2|Due"} << false;
        // The last line has no line end and still gives an entry.
        QTest::newRow("lone CR") << QByteArray("1;a;b;Uno\r2;a;b;Due")
                                 << QStringList{"1|Uno", "2|Due"} << false;
        QTest::newRow("lone LF") << QByteArray("1;a;b;Uno\n2;a;b;Due\n")
                                 << QStringList{"1|Uno", "2|Due"} << false;
        QTest::newRow("mixed ends, empty line skipped")
            << QByteArray("1;;;A\r\n\r\n2;;;B\n3;;;C\r") << QStringList{"1|A", "2|B", "3|C"}
            << false;
        // \xe9 followed by a blank is not valid UTF-8, so the line is read in the code page
        // instead.
        QTest::newRow("Windows-1252") << QByteArray("1;;;Perch\xe9 \x80 \x93x\x94")
                                      << QStringList{QString::fromUtf8("1|Perché € “x”")} << false;
        QTest::newRow("UTF-8") << QByteArray("1;;;Perch\xc3\xa9 \xe2\x82\xac")
                               << QStringList{QString::fromUtf8("1|Perché €")} << false;
        // The encoding is settled line by line: the second line falls back to Windows-1252 without
        // spoiling the UTF-8 lines around it.
        QTest::newRow("one Windows-1252 line among UTF-8 lines")
            << QByteArray("1;;;Perch\xc3\xa9\r\n2;;;Perch\xe9 \x80\r\n3;;;Citt\xc3\xa0\r\n")
            << QStringList{QString::fromUtf8("1|Perché"), QString::fromUtf8("2|Perché €"),
                           QString::fromUtf8("3|Città")}
            << false;
        // If the mark stayed in front of the "1", the id would not be numeric, and the 100 behind
        // it would not switch id display on. The literal is split because "\xbf1" would be read as
        // one longer hex escape.
        QTest::newRow("byte-order mark dropped") << QByteArray("\xef\xbb\xbf"
                                                               "1;100;;Uno\r\n")
                                                 << QStringList{"1|Uno"} << true;
        // Parsing drops no duplicates; that the first one wins is settled at lookup, see
        // getTextLooksUpTheFirstEntry.
        QTest::newRow("duplicate ids kept in order")
            << QByteArray("5;;;first\r\n5;;;second") << QStringList{"5|first", "5|second"} << false;
        // The blank after "Geotecnica" survives parsing; GetText is what trims it.
        QTest::newRow("text kept untrimmed, later fields ignored")
            << QByteArray("1400;x;y;Geotecnica ;z") << QStringList{"1400|Geotecnica "} << false;
        // The fields are 0 to 2 here, so text field 3 does not exist and the entry gets an empty
        // text.
        QTest::newRow("missing text field") << QByteArray("7;a;b") << QStringList{"7|"} << false;
        // The line still takes a place in the table, with id 0 and its text "T" dropped.
        QTest::newRow("non-numeric id takes an empty entry")
            << QByteArray("x;a;b;T\r\n8;;;E") << QStringList{"0|", "8|E"} << false;
        QTest::newRow("group separator is no number")
            << QByteArray("1,000;;;T") << QStringList{"0|"} << false;
        // 3000000000 is a number but exceeds the 32-bit limit of 2147483647. The id becomes 0 and,
        // unlike with a non-numeric id, the text is kept.
        QTest::newRow("out-of-range id")
            << QByteArray("3000000000;;;T") << QStringList{"0|T"} << false;
        // A half goes to the even neighbour: 2.5 becomes 2, while 3.5 becomes 4.
        QTest::newRow("blanks around id, halves to even")
            << QByteArray(" 12 ;;;A\r\n2.5;;;B\r\n3.5;;;C\r\n-4;;;D")
            << QStringList{"12|A", "2|B", "4|C", "-4|D"} << false;
        QTest::newRow("line without semicolon skipped")
            << QByteArray("hello\r\n1;;;A") << QStringList{"1|A"} << false;
        QTest::newRow("id display on") << QByteArray("1;100;;A") << QStringList{"1|A"} << true;
        // Blanks inside the field are dropped and reading stops at the first letter, so " 1 00abc"
        // counts as 100.
        QTest::newRow("id display with blanks and trailing letters")
            << QByteArray("1; 1 00abc;;A") << QStringList{"1|A"} << true;
        QTest::newRow("id display needs exactly 100")
            << QByteArray("1;101;;A") << QStringList{"1|A"} << false;
        // The second field is 100, but the id "x" is not numeric, so the line cannot switch id
        // display on.
        QTest::newRow("id display needs a numeric id")
            << QByteArray("x;100;;A") << QStringList{"0|"} << false;
        QTest::newRow("id display only on the first line")
            << QByteArray("1;;;A\r\n2;100;;B") << QStringList{"1|A", "2|B"} << false;
        // "title" gives no entry but still counts as the first line, so the 100 on the second one
        // comes too late.
        QTest::newRow("id display not after a skipped first line")
            << QByteArray("title\r\n1;100;;A") << QStringList{"1|A"} << false;
    }
    void parse() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, entries);
        QFETCH(bool, showIds);
        // Fields count from zero, so 3 is the fourth one, where the rows above keep their text.
        const ParsedStringTable table = ParseStringTable(bytes, 3);
        QCOMPARE(describe(table.entries), entries);
        QCOMPARE(table.showTextIds, showIds);
    }

    void parseOtherTextField() {
        // Field 2 of "1;a;b;c" is "b"; field 9 lies past the end and gives an empty text instead
        // of failing.
        QCOMPARE(describe(ParseStringTable("1;a;b;c", 2).entries), QStringList{"1|b"});
        QCOMPARE(describe(ParseStringTable("1;a;b;c", 9).entries), QStringList{"1|"});
    }

    void getTextLooksUpTheFirstEntry() {
        Launcher l;
        l.write("Benchlight_IT.csv", "10;;;  Geotecnica  \r\n11;;; \tTab\t \r\n12;;;\r\n"
                                     "13;;;primo\r\n13;;;secondo\r\n");
        QVERIFY(LoadLanguage(l.t.services, QStringLiteral("IT")));
        QVERIFY(!ShowTextIds());
        // Counts entries, not distinct ids: both lines with id 13 and the empty text of 12 are
        // included.
        QCOMPARE(StringCount(), 5);
        QCOMPARE(GetText(10, QStringLiteral("d")), QStringLiteral("Geotecnica"));
        // Only blanks are trimmed from the ends; the tabs inside them stay.
        QCOMPARE(GetText(11, QStringLiteral("d")), QStringLiteral("\tTab\t"));
        // An id with an empty text counts as found, so the result is empty and not the default
        // "d".
        QCOMPARE(GetText(12, QStringLiteral("d")), QString());
        QCOMPARE(GetText(13, QStringLiteral("d")), QStringLiteral("primo"));
        // The default comes back untouched, its blanks included, unlike a text from the table.
        QCOMPARE(GetText(14, QStringLiteral("  default ")), QStringLiteral("  default "));
        QCOMPARE(GetText(0, QStringLiteral(" zero ")), QStringLiteral(" zero "));
        QCOMPARE(GetText(-10, QStringLiteral(" neg ")), QStringLiteral(" neg "));
    }

    // The ids are neither sorted nor close together, so a lookup that relies on file order or on
    // neighbouring ids would fail here.
    void getTextWithScatteredIds() {
        Launcher l;
        l.write("Benchlight_IT.csv", "5;;; cinque \r\n2000000000;;;molto\r\n5;;;altro\r\n"
                                     "-1;;;negativo\r\n70000;;;\r\n");
        QVERIFY(LoadLanguage(l.t.services, QStringLiteral("IT")));
        QCOMPARE(GetText(5, QStringLiteral("d")), QStringLiteral("cinque"));
        QCOMPARE(GetText(2000000000, QStringLiteral("d")), QStringLiteral("molto"));
        QCOMPARE(GetText(70000, QStringLiteral("d")), QString());
        QCOMPARE(GetText(6, QStringLiteral("d")), QStringLiteral("d"));
        QCOMPARE(GetText(2147483647, QStringLiteral("d")), QStringLiteral("d"));
        // The file does hold an entry for -1, but ids below 1 are not looked up and give the
        // default.
        QCOMPARE(GetText(-1, QStringLiteral("d")), QStringLiteral("d"));
    }

    // Asks for ids just outside both ends of 1000 to 1003 and for the gap at 1002, where an index
    // off by one would return a neighbour's text.
    void getTextAtTheEndsOfADenseTable() {
        Launcher l;
        l.write("Benchlight_IT.csv", "1000;;;primo\r\n1001;;;secondo\r\n1003;;;ultimo\r\n");
        QVERIFY(LoadLanguage(l.t.services, QStringLiteral("IT")));
        QCOMPARE(GetText(999, QStringLiteral("d")), QStringLiteral("d"));
        QCOMPARE(GetText(1000, QStringLiteral("d")), QStringLiteral("primo"));
        QCOMPARE(GetText(1002, QStringLiteral("d")), QStringLiteral("d"));
        QCOMPARE(GetText(1003, QStringLiteral("d")), QStringLiteral("ultimo"));
        QCOMPARE(GetText(1004, QStringLiteral("d")), QStringLiteral("d"));
    }

    void getTextInIdDisplayMode() {
        Launcher l;
        l.write("Benchlight_IT.csv", "1000;100;;Testo\r\n");
        QVERIFY(LoadLanguage(l.t.services, QStringLiteral("IT")));
        QVERIFY(ShowTextIds());
        QCOMPARE(GetText(1000, QStringLiteral("d")), QStringLiteral("1000-Testo"));
        // The id is put in front of the default too, so a missing text can be recognised on screen
        // by its number.
        QCOMPARE(GetText(1001, QStringLiteral("d")), QStringLiteral("1001-d"));
        // Id 0 is the exception: its default comes back without a number.
        QCOMPARE(GetText(0, QStringLiteral("d")), QStringLiteral("d"));
    }

    void reloadReplacesTheTable() {
        Launcher l;
        l.write("Benchlight_IT.csv", "1;100;;Uno\r\n2;;;Due\r\n");
        l.write("Benchlight_EN.csv", "3;;;Three\r\n");
        QVERIFY(LoadLanguage(l.t.services, QStringLiteral("IT")));
        QCOMPARE(StringCount(), 2);
        QVERIFY(LoadLanguage(l.t.services, QStringLiteral("EN")));
        QCOMPARE(StringCount(), 1);
        // The Italian table switched id display on; the English one has no 100 in its first line,
        // so loading it must switch the mode off again.
        QVERIFY(!ShowTextIds());
        QCOMPARE(GetText(1, QStringLiteral("d")), QStringLiteral("d"));
        QCOMPARE(GetText(3, QStringLiteral("d")), QStringLiteral("Three"));
        // Nothing of the Italian table may remain: the new entries replace the old ones and are
        // not added to them.
        QCOMPARE(describe(StringTable()), QStringList{"3|Three"});
    }

    // Each file is written with its own name as text 1, so GetText(1) tells which one was loaded.
    // The rows with a point, a path or a pattern also create the file the code would name, so
    // falling back to Italian there shows that the code itself was refused.
    void choosesTheLanguageFile_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        const QStringList both{"Benchlight_IT.csv", "Benchlight_EN.csv"};
        QTest::newRow("upper-cased code") << "en" << both << "EN";
        QTest::newRow("missing language falls back") << "ES" << both << "IT";
        QTest::newRow("blanks only fall back") << "  " << both << "IT";
        QTest::newRow("name found without regard to case")
            << "EN" << QStringList{"Benchlight_IT.csv", "benchlight_en.CSV"} << "EN";
        QTest::newRow("point in code")
            << "E.N" << QStringList{"Benchlight_IT.csv", "Benchlight_E.N.csv"} << "IT";
        // The code would be upper-cased to "../X", hence the capital X in the file name.
        QTest::newRow("path in code")
            << "../x" << QStringList{"Benchlight_IT.csv", "Benchlight_../X.csv"} << "IT";
        QTest::newRow("pattern in code")
            << "*" << QStringList{"Benchlight_IT.csv", "Benchlight_*.csv"} << "IT";
    }
    void choosesTheLanguageFile() {
        QFETCH(QString, code);
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        Launcher l;
        // "Benchlight_.." is an ordinary folder name. It has to exist before the loop, because
        // opening a file for writing does not create its folder.
        QDir().mkpath(l.languageFolder() + QStringLiteral("/Benchlight_.."));
        for (const QString& name : files)
            l.write(name, "1;;;" + name.toUtf8() + "\r\n");
        QVERIFY(LoadLanguage(l.t.services, code));
        const QString loaded = GetText(1);
        // Compared without regard to case, because one row names its file benchlight_en.CSV.
        QVERIFY2(loaded.compare(QStringLiteral("Benchlight_%1.csv").arg(expected),
                                Qt::CaseInsensitive) == 0,
                 qPrintable(loaded));
        QVERIFY(l.t.messages.shown.isEmpty());
        QCOMPARE(l.t.endProgramCalls, 0);
    }

    // A line that is not UTF-8 is read in the code page of the language of the file read.
    void readsTheCodePageOfTheFilesLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("text2");
        // In the bytes, "\xfe" and "ar" are separate literals because a hex escape would otherwise
        // take in the "a" that follows.
        QTest::newRow("Romanian in Windows-1250")
            << "RO"
            << "Benchlight_RO.csv"
            << QByteArray("1;;;Rom\xe2n\xe3\r\n2;;;\xfe"
                          "ar\xe3 \xbai \xfe\xe3rm\r\n")
            << QString::fromUtf8("Română") << QString::fromUtf8("ţară şi ţărm");
        QTest::newRow("Romanian code in lower case")
            << "ro"
            << "Benchlight_RO.csv" << QByteArray("1;;;Rom\xe2n\xe3\r\n2;;;\xba\r\n")
            << QString::fromUtf8("Română") << QString::fromUtf8("ş");
        // The first line is valid UTF-8 and is read as such; only the second one falls back to
        // Windows-1250.
        QTest::newRow("UTF-8 lines of a Romanian table stay UTF-8")
            << "RO"
            << "Benchlight_RO.csv"
            << QByteArray("1;;;Rom\xc3\xa2n\xc4\x83\r\n2;;;\xfe"
                          "ar\xe3\r\n")
            << QString::fromUtf8("Română") << QString::fromUtf8("ţară");
        QTest::newRow("Russian in Windows-1251")
            << "RU"
            << "Benchlight_RU.csv"
            << QByteArray("1;;;\xd0\xf3\xf1\xf1\xea\xe8\xe9\r\n2;;;\xdf\xe7\xfb\xea\r\n")
            << QString::fromUtf8("Русский") << QString::fromUtf8("Язык");
        // The table has no id 2, and GetText without a default then gives an empty string.
        QTest::newRow("Greek in Windows-1253")
            << "EL"
            << "Benchlight_EL.csv" << QByteArray("1;;;\xc5\xeb\xeb\xe7\xed\xe9\xea\xdc\r\n")
            << QString::fromUtf8("Ελληνικά") << QString();
        QTest::newRow("English in Windows-1252")
            << "EN"
            << "Benchlight_EN.csv"
            << QByteArray("1;;;\x93Quick start\x94 \x96 guide\r\n2;;;\x80 5\r\n")
            << QString::fromUtf8("“Quick start” – guide") << QString::fromUtf8("€ 5");
        // The code asked for is "RO" but the file read is Italian, so its own language decides. In
        // Windows-1250 the \xe0 of "Citt\xe0" would come out as "ŕ"; \xe9 is the same in both code
        // pages.
        QTest::newRow("a language that falls back reads the Italian table as Italian")
            << "RO"
            << "Benchlight_IT.csv" << QByteArray("1;;;Citt\xe0\r\n2;;;Perch\xe9\r\n")
            << QString::fromUtf8("Città") << QString::fromUtf8("Perché");
    }
    void readsTheCodePageOfTheFilesLanguage() {
        QFETCH(QString, code);
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text1);
        QFETCH(QString, text2);
        Launcher l;
        l.write(file, bytes);
        // Gives the fallback a table of its own without overwriting a row's Italian file. If the
        // wrong file were loaded, text 1 would read "it" and the comparison would fail.
        if (file != QStringLiteral("Benchlight_IT.csv"))
            l.write("Benchlight_IT.csv", "1;;;it\r\n");
        QVERIFY(LoadLanguage(l.t.services, code));
        QCOMPARE(GetText(1), text1);
        QCOMPARE(GetText(2), text2);
    }

    void stemComesFromThePathSetting() {
        Launcher l;
        // Only the stem "Other" is taken from this path: the tables are written to and found in
        // the launcher's own Language folder, not under /x.
        ModulePUB::SaveSetting(l.t.services, QStringLiteral("Path"),
                               QStringLiteral("/x/Other.exe"));
        l.write("Other_IT.csv", "1;;;other\r\n");
        l.write("Benchlight_IT.csv", "1;;;bench\r\n");
        QVERIFY(LoadLanguage(l.t.services, QStringLiteral("IT")));
        QCOMPARE(GetText(1), QStringLiteral("other"));

        // An empty path gives an empty stem, so the names looked for are "_EN.csv" and then
        // "_IT.csv"; only the second exists.
        ModulePUB::SaveSetting(l.t.services, QStringLiteral("Path"), QString());
        l.write("_IT.csv", "1;;;no stem\r\n");
        QVERIFY(LoadLanguage(l.t.services, QStringLiteral("EN")));
        QCOMPARE(GetText(1), QStringLiteral("no stem"));
    }

    void aFolderNamedLikeTheFileCountsAsMissing() {
        Launcher l;
        // A bare check that the name exists would accept this folder; it must lead to the Italian
        // table instead.
        QDir().mkpath(l.languageFolder() + QStringLiteral("/Benchlight_EN.csv"));
        l.write("Benchlight_IT.csv", "1;;;it\r\n");
        QVERIFY(LoadLanguage(l.t.services, QStringLiteral("EN")));
        QCOMPARE(GetText(1), QStringLiteral("it"));
    }

    void anUnreadableFileCountsAsMissing() {
        Launcher l;
        l.write("Benchlight_EN.csv", "1;;;en\r\n");
        l.write("Benchlight_IT.csv", "1;;;it\r\n");
        FailingFileReader reader;
        reader.unreadable = {l.languageFolder() + QStringLiteral("/Benchlight_EN.csv")};
        // The services keep the reader's address, so it has to live at least until LoadLanguage
        // has returned.
        l.t.services.fileReader = &reader;
        QVERIFY(LoadLanguage(l.t.services, QStringLiteral("EN")));
        QCOMPARE(GetText(1), QStringLiteral("it"));
    }

    void missingFilesEndTheProgram() {
        Launcher l;
        l.write("Benchlight_EN.csv", "1;;;en\r\n");
        // The missing Italian table does no harm as long as the language asked for has its own
        // file.
        QVERIFY(LoadLanguage(l.t.services, QStringLiteral("EN")));
        l.t.services.appTitle = QStringLiteral("Benchlight Title");
        // Neither ES nor IT exists now. The English table is on disk and was just loaded, yet it
        // does not serve as a second fallback.
        QVERIFY(!LoadLanguage(l.t.services, QStringLiteral("ES")));
        // The end of the program is requested through the services and counted here, so
        // LoadLanguage does return to its caller, with false.
        QCOMPARE(l.t.endProgramCalls, 1);
        QCOMPARE(l.t.messages.shown.size(), 1);
        const FakeMessages::Shown& box = l.t.messages.shown.first();
        QCOMPARE(box.text, QStringLiteral("Language file not found."));
        QCOMPARE(box.icon, platform::Messages::Icon::Critical);
        QCOMPARE(box.buttons, platform::Messages::Buttons::Ok);
        QCOMPARE(box.title, QStringLiteral("Benchlight Title"));
    }

    // The stem is what follows the last slash, less its last four characters, whether or not they
    // are an extension: "Tool.longext" has twelve and keeps the first eight, "Tool.lon".
    void fileStem_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("stem");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("full path") << "/opt/Karnelo/Benchlight/Benchlight.exe"
                                   << "Benchlight";
        QTest::newRow("name only") << "Benchlight.exe"
                                   << "Benchlight";
        QTest::newRow("last four characters whatever they are") << "/a/Tool.longext"
                                                                << "Tool.lon";
        QTest::newRow("exactly four characters") << "/a/abcd"
                                                 << "";
        // Three characters are fewer than the four to cut off, so the result is empty and the
        // length must not go below zero.
        QTest::newRow("shorter") << "/a/abc"
                                 << "";
        QTest::newRow("ends in a slash") << "/a/b/"
                                         << "";
    }
    void fileStem() {
        QFETCH(QString, path);
        QFETCH(QString, stem);
        QCOMPARE(GetFileStem(path), stem);
    }

    // Letters, digits and blanks pass in either case. Separators, points and pattern characters
    // are refused because the code becomes part of a file name.
    void safeLanguageCode_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("safe");
        QTest::newRow("IT") << "IT" << true;
        QTest::newRow("lower case") << "en" << true;
        QTest::newRow("blanks and digits") << "E N 2" << true;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("parent folder") << ".." << false;
        QTest::newRow("point") << "E.N" << false;
        QTest::newRow("star") << "*" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        // A tab is not treated as a blank, so it makes the code unusable.
        QTest::newRow("tab") << "E\tN" << false;
    }
    void safeLanguageCode() {
        QFETCH(QString, code);
        QFETCH(bool, safe);
        QCOMPARE(core::IsSafeLanguageCode(code), safe);
    }
};

// The test class is declared in this .cpp file, so the .moc include after this line has to stay
// for its Q_OBJECT code to be built in.
QTEST_MAIN(TestStringTable)
#include "tst_stringtable.moc"
