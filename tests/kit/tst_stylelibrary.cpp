/*
 * Checks how a style library, a text sheet with colour names in it, is read, refused and filled
 * with colours. Names such as @Ribbon are replaced from a ThemeColours, which the ini file beside
 * the library may partly override. Both the file loader and ReadStyleSheet have to refuse content
 * that is not a valid sheet, without letting Qt's parse warning out and without disturbing later
 * warnings or the logging rules.
 */
#include "TestFiles.h"
#include "kit/StyleLibrary.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every colour is different, so an expansion that picks the wrong one shows up in the result.
kit::ThemeColours Colours() {
    kit::ThemeColours colours;
    colours.ribbon = QColor(0x112233);
    colours.text = QColor(0x445566);
    colours.statusBar = QColor(0x778899);
    colours.statusText = QColor(0xAABBCC);
    colours.separator = QColor(0xDDEEFF);
    return colours;
}

} // namespace

class TestStyleLibrary : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A sheet Qt refuses is found out without Qt telling of it.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("Could not parse"))); }

    void colourNamesBecomeColours_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("expanded");
        QTest::newRow("one") << QStringLiteral("QMenu { background: @Ribbon; }")
                             << QStringLiteral("QMenu { background: #112233; }");
        // Colours are written as lower-case hex: 0xDDEEFF comes out as #ddeeff.
        QTest::newRow("several") << QStringLiteral("a{color:@Text;border:1px solid @Separator}")
                                 << QStringLiteral("a{color:#445566;border:1px solid #ddeeff}");
        QTest::newRow("any case") << QStringLiteral("@ribbon @TEXT")
                                  << QStringLiteral("#112233 #445566");
        // Both names begin with Status, so the whole name must be read before it is looked up. The
        // shared beginning alone is no name, as the row with @Status shows.
        QTest::newRow("longest name")
            << QStringLiteral("@StatusText @StatusBar") << QStringLiteral("#aabbcc #778899");
        // A name is made of letters only: @Text2 is @Text followed by a plain 2, so #445566 and 2
        // give #4455662.
        QTest::newRow("name ends at a digit")
            << QStringLiteral("@Text2") << QStringLiteral("#4455662");
        QTest::newRow("unknown name stays")
            << QStringLiteral("@Status @Foo;") << QStringLiteral("@Status @Foo;");
        // A known name with more letters after it is another name, so @Ribbons is not #112233
        // followed by an s.
        QTest::newRow("longer name stays")
            << QStringLiteral("@Ribbons") << QStringLiteral("@Ribbons");
        // An at sign with no name after it is kept. In @@Text the first sign stays and the second
        // begins the name.
        QTest::newRow("lone at signs")
            << QStringLiteral("@ @@Text @") << QStringLiteral("@ @#445566 @");
        QTest::newRow("at the end") << QStringLiteral("x:@Ribbon") << QStringLiteral("x:#112233");
        QTest::newRow("no names") << QStringLiteral("QStatusBar { border: none; }")
                                  << QStringLiteral("QStatusBar { border: none; }");
        QTest::newRow("empty") << QString() << QString();
    }
    void colourNamesBecomeColours() {
        QFETCH(QString, sheet);
        QFETCH(QString, expanded);
        QCOMPARE(kit::ExpandColourNames(sheet, Colours()), expanded);
    }

    // The ini file's colours go over the theme's: its names in any case, the last line for a
    // colour winning; unknown names and what is no colour leave the theme's colours.
    void theIniFilesColoursGoOverTheTheme_data() {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QColor>("ribbon");
        QTest::addColumn<QColor>("text");
        QTest::newRow("no ini lines")
            << QByteArray("[Colours]\n") << QColor(0x112233) << QColor(0x445566);
        QTest::newRow("one colour")
            << QByteArray("[Colours]\nRibbon=#F4E04D\n") << QColor(0xF4E04D) << QColor(0x445566);
        // These lines have no [Colours] heading and end in CR LF, and both colours are still
        // taken.
        QTest::newRow("names in any case, blanks around")
            << QByteArray("RIBBON = #010203\r\n text=#040506\r\n") << QColor(0x010203)
            << QColor(0x040506);
        // TEXT and Text are the same key, so the later 000002 replaces 000001.
        QTest::newRow("the last line wins")
            << QByteArray("Text=#000001\nribbon=#0A0B0C\nTEXT=#000002\n") << QColor(0x0A0B0C)
            << QColor(0x000002);
        // One name is a letter too long and the other a letter too short: neither may match by its
        // beginning.
        QTest::newRow("unknown names")
            << QByteArray("Ribbons=#FFFFFF\nTex=#FFFFFF\n") << QColor(0x112233) << QColor(0x445566);
        // Three kinds of bad line: a value that is no colour, a missing value, and a value without
        // a name.
        QTest::newRow("no colour") << QByteArray("Ribbon=brightish\nText=\n=#FFFFFF\n")
                                   << QColor(0x112233) << QColor(0x445566);
    }
    void theIniFilesColoursGoOverTheTheme() {
        QFETCH(QByteArray, ini);
        QFETCH(QColor, ribbon);
        QFETCH(QColor, text);
        QTemporaryDir dir;
        const QString library = dir.filePath(QStringLiteral("Office2016.dll"));
        // The sheet only has to be acceptable here; the colours under test come from the ini file.
        QVERIFY(TestFiles::WriteFile(library, "QStatusBar { color: @Text; }"));
        QVERIFY(TestFiles::WriteFile(dir.filePath(QStringLiteral("Variant.ini")), ini));
        const std::optional<kit::StyleLibrary> style =
            kit::StyleLibrary::load(library, QStringLiteral("Variant.ini"));
        QVERIFY(style);
        const kit::ThemeColours colours = style->colours(Colours());
        QCOMPARE(colours.ribbon, ribbon);
        QCOMPARE(colours.text, text);
        // None of the rows sets the status bar's colour, so the theme's must come through
        // untouched.
        QCOMPARE(colours.statusBar, QColor(0x778899));
    }

    // The styles folder also holds the control kit's own libraries, binary files under the same
    // names: what is no text, and a sheet Qt refuses, is no style library, and so counts as
    // missing.
    void onlyAStyleSheetIsAStyleLibrary_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("loaded");
        QTest::newRow("sheet") << QByteArray("QStatusBar { color: @Text; }\r\n") << true;
        // The byte FA followed by a blank is not valid UTF-8, so this sheet would be lost if only
        // UTF-8 counted as text.
        QTest::newRow("Windows-1252 text")
            << QByteArray("/* Men\xFA */\nQMenu { color: @Text; }\n") << true;
        // The unknown name stays in the sheet as written, and that alone does not make the sheet
        // refused.
        QTest::newRow("unknown colour name in a rule")
            << QByteArray("QMenu { color: @Foo; background: @Ribbon; }") << true;
        // The NUL is appended as a character, because a QByteArray made from a plain literal ends
        // at the first NUL.
        QTest::newRow("NUL byte") << QByteArray("QStatusBar { color: @Text; }\n") + '\0' << false;
        QTest::newRow("executable") << TestFiles::ExecutableStart() << false;
        // The two letters at the start are enough to refuse it, although the rest is a good rule
        // without any NUL.
        QTest::newRow("executable header, no NUL")
            << QByteArray("MZQStatusBar { color: @Text; }") << false;
        QTest::newRow("rule left open") << QByteArray("QStatusBar { color: @Text;\n") << false;
        QTest::newRow("one brace too many")
            << QByteArray("QStatusBar { color: @Text; }\n}\n") << false;
        QTest::newRow("string left open")
            << QByteArray("QStatusBar { font-family: \"Segoe UI; }\n") << false;
        // A good rule at the start does not save the sheet: it is taken whole or not at all.
        QTest::newRow("rule left open after good ones")
            << QByteArray("QMenu { color: @Text; }\nQStatusBar {\n") << false;
    }
    void onlyAStyleSheetIsAStyleLibrary() {
        QFETCH(QByteArray, content);
        QFETCH(bool, loaded);
        QTemporaryDir dir;
        const QString library = dir.filePath(QStringLiteral("Office2010.dll"));
        QVERIFY(TestFiles::WriteFile(library, content));
        QVERIFY(TestFiles::WriteFile(dir.filePath(QStringLiteral("Office2010Blue.ini")),
                                     "[Colours]\nText=#101010\n"));
        QCOMPARE(kit::StyleLibrary::load(library, QStringLiteral("Office2010Blue.ini")).has_value(),
                 loaded);
        // The reader alone must come to the same verdict as the loader, so a refusal is due to the
        // content and not to the files around it.
        QCOMPARE(kit::ReadStyleSheet(content).has_value(), loaded);
    }

    // Qt's refusal is caught only while a sheet is checked: later warnings reach the program's
    // own handler again.
    void warningsPassAfterARefusedSheet() {
        QVERIFY(!kit::ReadStyleSheet("QStatusBar {"));
        // The test fails if this message never arrives, which is how a handler left in place after
        // the check would be noticed.
        QTest::ignoreMessage(QtWarningMsg, "after the check");
        qWarning("after the check");
    }

    // A sheet Qt refuses is found out where the user's logging rules silence Qt's warnings.
    void refusedWhereWarningsAreSilenced() {
        QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false"));
        const bool refused = !kit::ReadStyleSheet("QStatusBar {");
        // The rules hold for the whole process and a failing QVERIFY returns at once, so they are
        // put back before the result is checked.
        QLoggingCategory::setFilterRules(QString());
        QVERIFY(refused);
        // A good sheet must still pass, or refusing everything would satisfy the check above.
        QVERIFY(kit::ReadStyleSheet("QStatusBar { color: @Text; }"));
    }
};

QTEST_MAIN(TestStyleLibrary)
#include "tst_stylelibrary.moc"
