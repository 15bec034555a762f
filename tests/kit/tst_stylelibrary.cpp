#include "kit/StyleLibrary.h"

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
};

QTEST_MAIN(TestStyleLibrary)
#include "tst_stylelibrary.moc"
