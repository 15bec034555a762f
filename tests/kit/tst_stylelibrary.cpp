#include "TestFiles.h"
#include "kit/StyleLibrary.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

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
    void colourNamesBecomeColours_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("expanded");
        QTest::newRow("one") << QStringLiteral("QMenu { background: @Ribbon; }")
                             << QStringLiteral("QMenu { background: #112233; }");
        QTest::newRow("several") << QStringLiteral("a{color:@Text;border:1px solid @Separator}")
                                 << QStringLiteral("a{color:#445566;border:1px solid #ddeeff}");
        QTest::newRow("any case") << QStringLiteral("@ribbon @TEXT")
                                  << QStringLiteral("#112233 #445566");
        QTest::newRow("longest name")
            << QStringLiteral("@StatusText @StatusBar") << QStringLiteral("#aabbcc #778899");
        QTest::newRow("name ends at a digit")
            << QStringLiteral("@Text2") << QStringLiteral("#4455662");
        QTest::newRow("unknown name stays")
            << QStringLiteral("@Status @Foo;") << QStringLiteral("@Status @Foo;");
        QTest::newRow("longer name stays")
            << QStringLiteral("@Ribbons") << QStringLiteral("@Ribbons");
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
        QTest::newRow("names in any case, blanks around")
            << QByteArray("RIBBON = #010203\r\n text=#040506\r\n") << QColor(0x010203)
            << QColor(0x040506);
        QTest::newRow("the last line wins")
            << QByteArray("Text=#000001\nribbon=#0A0B0C\nTEXT=#000002\n") << QColor(0x0A0B0C)
            << QColor(0x000002);
        QTest::newRow("unknown names")
            << QByteArray("Ribbons=#FFFFFF\nTex=#FFFFFF\n") << QColor(0x112233) << QColor(0x445566);
        QTest::newRow("no colour") << QByteArray("Ribbon=brightish\nText=\n=#FFFFFF\n")
                                   << QColor(0x112233) << QColor(0x445566);
    }
    void theIniFilesColoursGoOverTheTheme() {
        QFETCH(QByteArray, ini);
        QFETCH(QColor, ribbon);
        QFETCH(QColor, text);
        QTemporaryDir dir;
        const QString library = dir.filePath(QStringLiteral("Office2016.dll"));
        QVERIFY(TestFiles::WriteFile(library, "QStatusBar { color: @Text; }"));
        QVERIFY(TestFiles::WriteFile(dir.filePath(QStringLiteral("Variant.ini")), ini));
        const std::optional<kit::StyleLibrary> style =
            kit::StyleLibrary::load(library, QStringLiteral("Variant.ini"));
        QVERIFY(style);
        const kit::ThemeColours colours = style->colours(Colours());
        QCOMPARE(colours.ribbon, ribbon);
        QCOMPARE(colours.text, text);
        QCOMPARE(colours.statusBar, QColor(0x778899));
    }
};

QTEST_MAIN(TestStyleLibrary)
#include "tst_stylelibrary.moc"
