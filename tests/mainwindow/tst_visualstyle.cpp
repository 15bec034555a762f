/*
 * Checks how a style id in Style.txt becomes the look of the command bars: theme, appearance
 * number, ribbon options, style sheet, colours and application icon. Each test builds a temporary
 * tree with a launcher folder and a styles folder beside it, fills it as the case needs, calls
 * load() and compares the state of the bars and the run. Files have to be in place before load(),
 * and copyShippedStyles() has to come before writeStyleFile() because it creates the folder. The
 * last test instead reads the Style.txt of the source tree.
 */
#include "TestFiles.h"
#include "core/RunState.h"
#include "kit/CommandBars.h"
#include "kit/RibbonBar.h"
#include "kit/StatusBar.h"
#include "localisation/TranslateForm.h"
#include "mainwindow/VisualStyle.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QString ShippedStyles = QStringLiteral(BENCHLIGHT_SOURCE_DIR "/data/styles");
// Passed as the default when an option is read, so a result of -1 means that the option was never
// set, as opposed to being set to 0.
constexpr int Untouched = -1;

} // namespace

class TestVisualStyle : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root;
    // The bars own the ribbon, so the raw pointer below is valid only until this one is reset or
    // replaced.
    std::unique_ptr<kit::CommandBars> bars;
    kit::RibbonBar* ribbon = nullptr;
    RunState run;

    QString launcherFolder() const { return root->path() + QStringLiteral("/Benchlight"); }
    // The styles folder lies beside the launcher folder, not in it. load() passes only the
    // launcher folder, so the code under test has to find its way from there.
    QString stylesFolder() const { return root->path() + QStringLiteral("/Styles18"); }

    // The shipped style libraries and colour variants, without the shipped Style.txt.
    void copyShippedStyles() {
        QDir().mkpath(stylesFolder());
        const QDir shipped(ShippedStyles);
        // A failed QVERIFY in a helper leaves only the helper. The test is marked as failed but
        // carries on with whatever was copied so far.
        for (const QString& name :
             shipped.entryList({QStringLiteral("*.dll"), QStringLiteral("*.ini")}))
            QVERIFY(QFile::copy(shipped.filePath(name), stylesFolder() + u'/' + name));
    }

    // Replaces any earlier content, which lets a test write one style after another. The file is
    // closed, and so flushed, when the function ends.
    void writeStyleFile(const QByteArray& content) {
        QFile file(stylesFolder() + QStringLiteral("/Style.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    void writeIcon() {
        QImage picture(24, 24, QImage::Format_ARGB32);
        // The picture is stored as PNG data under the .ico name. The explicit format is needed, as
        // QImage would otherwise choose one by the suffix.
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(launcherFolder() + QStringLiteral("/benchlight.ico"), "PNG"));
    }

    // Without the ribbon, a null pointer is passed although the bar exists, so a test can still
    // read the bar and see that it was left alone.
    void load(bool withRibbon = true) {
        VisualStyle::LoadVisualStyle(bars.get(), withRibbon ? ribbon : nullptr,
                                     launcherFolder() + QStringLiteral("/benchlight.ico"),
                                     QString(), launcherFolder(), run);
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so no row sees the files or
    // options of another.
    void init() {
        root = std::make_unique<QTemporaryDir>();
        QDir().mkpath(launcherFolder());
        bars = std::make_unique<kit::CommandBars>();
        ribbon = bars->addRibbonBar(QStringLiteral("Ribbon"));
        // The ribbon's creation sets theme 6; the appearance is reset by the style.
        bars->setTheme(6);
        // A fresh run whose appearance the style must reset.
        run = RunState();
        // 99 is the result of none of the styles tested here, so an appearance that was not reset
        // cannot pass for an expected one.
        run.CurrentAppearance = 99;
    }

    void cleanup() {
        // The bars go first, while the folder that their style library was loaded from still
        // exists.
        bars.reset();
        root.reset();
    }

    void table_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no style file
        QTest::addColumn<QString>("missingLibrary");
        QTest::addColumn<bool>("withRibbon");
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("appearance");
        QTest::addColumn<int>("ribbonStyle");
        QTest::addColumn<QString>("library");
        QTest::addColumn<bool>("icon");

        const QString none;
        // With no style file, theme 1 replaces the 6 set in init(), the appearance goes from 99 to
        // 0, and no library is loaded.
        QTest::newRow("no file") << QByteArray() << none << true << 1 << 0 << 0 << none << false;
        QTest::newRow("office 2013") << QByteArray("ID_OPTIONS_STYLEOFFICE2013\r\n") << none << true
                                     << 12 << 12 << 1 << "Office2013.dll" << true;
        QTest::newRow("other case") << QByteArray("id_options_styleoffice2013") << none << true
                                    << 12 << 12 << 1 << "Office2013.dll" << true;
        // An unknown id gives the same result as the Office 2013 row. The second line names the
        // system style, which would give theme 1, so only the first line counts.
        QTest::newRow("unknown id") << QByteArray("ID_FANCY\r\nID_OPTIONS_STYLESYSTEM") << none
                                    << true << 12 << 12 << 1 << "Office2013.dll" << true;
        // This row and the next two show how the id is cut out of the line: quotes are removed,
        // the text after a comma is dropped, and leading blanks are skipped.
        QTest::newRow("quoted") << QByteArray("\"ID_OPTIONS_STYLEBLUE2010\"") << none << true << 6
                                << 7 << 1 << "Office2010.dll" << false;
        QTest::newRow("ends at the comma") << QByteArray("ID_OPTIONS_STYLEBLUE2010,x") << none
                                           << true << 6 << 7 << 1 << "Office2010.dll" << false;
        QTest::newRow("leading blanks") << QByteArray("   ID_OPTIONS_STYLEBLUE2007") << none << true
                                        << 6 << 6 << 0 << "Office2007.dll" << false;
        // The 0 is the reset value: this id sets no appearance of its own, while blue 2010 with
        // the same library sets 7.
        QTest::newRow("silver 2010 sets no appearance")
            << QByteArray("ID_OPTIONS_STYLESILVER2010") << none << true << 6 << 0 << 1
            << "Office2010.dll" << false;
        // Here the appearance is set but the ribbon style is not, so the option stays unset rather
        // than becoming 0 or 1.
        QTest::newRow("black 2010 keeps the ribbon style")
            << QByteArray("ID_OPTIONS_STYLEBLACK2010") << none << true << 6 << 11 << Untouched
            << "Office2010.dll" << false;
        QTest::newRow("office 2016") << QByteArray("ID_OPTIONS_STYLEOFFICE2016") << none << true
                                     << 12 << 12 << 1 << "Office2016.dll" << true;
        QTest::newRow("scenic 7") << QByteArray("ID_OPTIONS_STYLESCENIC7") << none << true << 6 << 6
                                  << 1 << "Windows7.dll" << false;
        // Theme and library are the same as with no file; only the appearance, 8 instead of 0,
        // tells the two apart.
        QTest::newRow("system") << QByteArray("ID_OPTIONS_STYLESYSTEM") << none << true << 1 << 8
                                << 0 << none << false;
        QTest::newRow("visual studio dark")
            << QByteArray("ID_OPTIONS_STYLEVISUALSTUDIO2015DARK") << none << true << 16 << 16 << 1
            << "VisualStudio2015.dll" << false;
        // Without its library the style falls back to theme 1 and gets no icon, but the values
        // that depend on the id alone remain: appearance 12 and ribbon style 1.
        QTest::newRow("missing library")
            << QByteArray("ID_OPTIONS_STYLEOFFICE2013") << "Office2013.dll" << true << 1 << 12 << 1
            << none << false;
        QTest::newRow("missing library, blue 2010")
            << QByteArray("ID_OPTIONS_STYLEBLUE2010") << "Office2010.dll" << true << 1 << 7 << 1
            << none << false;
        // Theme, appearance and library are those of the blue 2010 rows above; only the ribbon's
        // own option stays unset.
        QTest::newRow("no ribbon bar") << QByteArray("ID_OPTIONS_STYLEBLUE2010") << none << false
                                       << 6 << 7 << Untouched << "Office2010.dll" << false;
        QTest::newRow("no ribbon bar, none")
            << QByteArray() << none << false << 1 << 0 << Untouched << none << false;
    }

    void table() {
        QFETCH(QByteArray, content);
        QFETCH(QString, missingLibrary);
        QFETCH(bool, withRibbon);
        QFETCH(int, theme);
        QFETCH(int, appearance);
        QFETCH(int, ribbonStyle);
        QFETCH(QString, library);
        QFETCH(bool, icon);
        copyShippedStyles();
        // Empty content means that no file is written at all. A file of zero bytes is a case of
        // its own, tested in emptyFileCountsAsNone.
        if (!content.isEmpty())
            writeStyleFile(content);
        if (!missingLibrary.isEmpty())
            QVERIFY(QFile::remove(stylesFolder() + u'/' + missingLibrary));
        // The icon file is there in each row, so the icon column depends on the style alone: it is
        // set when theme 12 comes with its library.
        writeIcon();

        load(withRibbon);

        QCOMPARE(bars->theme(), theme);
        QCOMPARE(run.CurrentAppearance, appearance);
        QCOMPARE(ribbon->options().value(QStringLiteral("RibbonStyle"), Untouched), ribbonStyle);
        if (library.isEmpty()) {
            QVERIFY(!bars->styleLibrary());
            QVERIFY(bars->styleSheet().isEmpty());
        } else {
            QVERIFY(bars->styleLibrary());
            QCOMPARE(QFileInfo(bars->styleLibrary()->libraryPath()).fileName(), library);
            QVERIFY(bars->styleSheet().contains(u"QStatusBar"));
            // An @ marks a colour placeholder in the libraries, such as @StatusBar, so none may be
            // left once the colours have been filled in.
            QVERIFY(!bars->styleSheet().contains(u'@'));
        }
        QCOMPARE(!bars->applicationIcon().isNull(), icon);
        // Set only when a library was loaded: 1 for themes 6 and 12, 0 for theme 16. FlatPanes
        // below is stricter and gives 1 for theme 12 only, so theme 6 yields 1 here and 0 there.
        QCOMPARE(bars->options().value(QStringLiteral("FrameTheme"), Untouched),
                 library.isEmpty() ? Untouched : int(theme == 6 || theme == 12));
        QCOMPARE(bars->statusBar()->options().value(QStringLiteral("FlatPanes"), Untouched),
                 library.isEmpty() ? Untouched : int(theme == 12));
    }

    // A style library that is no style sheet (one of the control kit's own binary libraries, a
    // sheet Qt refuses) counts as missing: what the views receive is what they receive without
    // the file, and Qt never warns of the sheet.
    void libraryThatIsNoStyleSheetCountsAsMissing_data() {
        QTest::addColumn<QByteArray>("styleId");
        QTest::addColumn<QString>("libraryName");
        QTest::addColumn<QByteArray>("library"); // empty: the file is removed
        QTest::addColumn<int>("appearance");
        // Four library contents, each tried with two styles, make eight rows. The second is a
        // proper sheet but for the NUL byte at its end, and the last lacks its closing brace; each
        // of them must give the same result as the removed file.
        const struct {
            const char* name;
            QByteArray library;
        } libraries[] = {
            {"missing", QByteArray()},
            {"NUL bytes", QByteArray("QStatusBar { background: @StatusBar; }\n") + '\0'},
            {"executable", TestFiles::ExecutableStart()},
            {"unparsable sheet", QByteArray("QStatusBar { background: @StatusBar;\n")},
        };
        for (const auto& [name, library] : libraries) {
            QTest::addRow("office 2013, %s", name)
                << QByteArray("ID_OPTIONS_STYLEOFFICE2013") << QStringLiteral("Office2013.dll")
                << library << 12;
            QTest::addRow("blue 2010, %s", name)
                << QByteArray("ID_OPTIONS_STYLEBLUE2010") << QStringLiteral("Office2010.dll")
                << library << 7;
        }
    }

    void libraryThatIsNoStyleSheetCountsAsMissing() {
        QFETCH(QByteArray, styleId);
        QFETCH(QString, libraryName);
        QFETCH(QByteArray, library);
        QFETCH(int, appearance);
        // Turns Qt's own warning about a sheet it cannot parse into a test failure. It has to be
        // set before load(), as it does not apply to warnings already given.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Could not parse")));
        copyShippedStyles();
        writeStyleFile(styleId);
        const QString libraryPath = stylesFolder() + u'/' + libraryName;
        // The shipped library is removed in each row. In the "missing" rows it stays away; in the
        // others the unusable content takes its place.
        QVERIFY(QFile::remove(libraryPath));
        if (!library.isEmpty())
            QVERIFY(TestFiles::WriteFile(libraryPath, library));
        writeIcon();
        // Created after init() has set theme 6, so it records only the changes made by load().
        QSignalSpy themes(bars.get(), &kit::CommandBars::themeChanged);

        load();

        QCOMPARE(bars->theme(), 1);
        QCOMPARE(run.CurrentAppearance, appearance);
        QCOMPARE(ribbon->options().value(QStringLiteral("RibbonStyle"), Untouched), 1);
        QVERIFY(!bars->styleLibrary());
        QVERIFY(bars->styleSheet().isEmpty());
        // The variant's .ini file is still in the folder, so this shows that its colours are not
        // mixed into the fallback theme.
        QCOMPARE(bars->colours().statusBar, kit::ColoursForTheme(1).statusBar);
        // The icon file was written above, so its absence here comes from the fallback to theme 1
        // and not from a missing file.
        QVERIFY(bars->applicationIcon().isNull());
        // These options belong to a loaded library. They must stay unset, not be set and then
        // turned back to 0.
        for (const char* option : {"FrameTheme", "RibbonGradient", "RibbonFlat"})
            QCOMPARE(bars->options().value(QLatin1String(option), Untouched), Untouched);
        QCOMPARE(bars->statusBar()->options().value(QStringLiteral("FlatPanes"), Untouched),
                 Untouched);
        // The views were told once, of theme 1.
        QCOMPARE(themes.count(), 1);
        QCOMPARE(themes.at(0).at(0).toInt(), 1);
    }

    void emptyFileCountsAsNone() {
        copyShippedStyles();
        writeStyleFile(QByteArray());
        load();
        // The same values as in the "no file" row: theme 1, appearance 0 and ribbon style 0, not
        // the Office 2013 result that an unknown id gives.
        QCOMPARE(bars->theme(), 1);
        QCOMPARE(run.CurrentAppearance, 0);
        QCOMPARE(ribbon->options().value(QStringLiteral("RibbonStyle"), Untouched), 0);
        QVERIFY(!bars->styleLibrary());
    }

    void themeTwelveWithoutIconFile() {
        copyShippedStyles();
        writeStyleFile("ID_OPTIONS_STYLEOFFICE2013");
        // writeIcon() is left out on purpose: the theme must still load as 12, with the icon
        // simply staying null.
        load();
        QCOMPARE(bars->theme(), 12);
        QVERIFY(bars->applicationIcon().isNull());
    }

    void namesFoundWithoutRegardToCase() {
        // The folder and its three files are spelled in a different case from the names used
        // elsewhere in these tests. On a case-sensitive file system an exact lookup would find
        // none of them.
        QDir().mkpath(root->path() + QStringLiteral("/STYLES18"));
        QFile::copy(ShippedStyles + QStringLiteral("/Office2010.dll"),
                    root->path() + QStringLiteral("/STYLES18/office2010.DLL"));
        QFile::copy(ShippedStyles + QStringLiteral("/Office2010Blue.ini"),
                    root->path() + QStringLiteral("/STYLES18/OFFICE2010BLUE.INI"));
        QFile file(root->path() + QStringLiteral("/STYLES18/style.TXT"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("ID_OPTIONS_STYLEBLUE2010");
        file.close();
        load();
        QCOMPARE(bars->theme(), 6);
        QVERIFY(bars->styleLibrary());
        // The variant's own colours are in use.
        QCOMPARE(bars->colours().statusBar, QColor(0xD5E1F2));
    }

    void variantColoursReachTheThemeAndTheStyleSheet() {
        copyShippedStyles();
        writeStyleFile("ID_OPTIONS_STYLEVISUALSTUDIO2015DARK");
        load();
        QCOMPARE(bars->colours().window, QColor(0x252526));
        QCOMPARE(bars->colours().statusBar, QColor(0x007ACC));
        // QColor writes its name in lower case, so the status bar colour 0x007ACC is looked for as
        // #007acc. Finding it shows that the variant's value replaced the placeholder in the
        // sheet.
        QVERIFY(bars->styleSheet().contains(u"#007acc"));
    }

    // The collection's styles each give a look of their own; "ID_NONE" and the system style
    // both draw the kit's plain theme.
    void everyShippedStyleLooksDifferent() {
        // The system style is missing from the list because it would repeat the look of "ID_NONE"
        // and fail the comparison.
        const QStringList ids{
            "ID_NONE",
            "ID_OPTIONS_STYLEBLACK2007",
            "ID_OPTIONS_STYLEBLUE2007",
            "ID_OPTIONS_STYLESILVER2007",
            "ID_OPTIONS_STYLEAQUA2007",
            "ID_OPTIONS_STYLEBLUE2010",
            "ID_OPTIONS_STYLESILVER2010",
            "ID_OPTIONS_STYLEOFFICE2016",
            "ID_OPTIONS_STYLEOFFICE2013",
            "ID_OPTIONS_STYLEBLACK2010",
            "ID_OPTIONS_STYLESCENIC7",
            "ID_OPTIONS_STYLEVISUALSTUDIO2015DARK",
            "ID_OPTIONS_STYLEVISUALSTUDIO2015LIGHT",
        };
        copyShippedStyles();
        QSet<QString> looks;
        for (const QString& id : ids) {
            // Fresh bars in each round keep the previous style from leaking into the next. The
            // assignment destroys the old ribbon with its bars, so the pointer has to be renewed
            // straight after.
            bars = std::make_unique<kit::CommandBars>();
            ribbon = bars->addRibbonBar(QStringLiteral("Ribbon"));
            writeStyleFile(id.toLatin1());
            load();
            if (id != u"ID_NONE")
                QVERIFY2(bars->styleLibrary(), qPrintable(id));
            const kit::ThemeColours c = bars->colours();
            // Four colours and the whole style sheet are joined into one key, so two styles count
            // as the same only if all five parts agree. One differing colour is enough to pass.
            const QString look = c.ribbon.name() + c.tabRow.name() + c.statusBar.name() +
                                 c.window.name() + bars->styleSheet();
            QVERIFY2(!looks.contains(look), qPrintable(id));
            looks.insert(look);
        }
    }

    // An unavailable menu item (the HELP menu's update item before an update is known) must look
    // unavailable under every shipped style, not like the items beside it.
    void disabledMenuItemsLookDisabled_data() {
        QTest::addColumn<QString>("id");
        for (const char* id :
             {"ID_OPTIONS_STYLEBLACK2007", "ID_OPTIONS_STYLEBLUE2007", "ID_OPTIONS_STYLESILVER2007",
              "ID_OPTIONS_STYLEAQUA2007", "ID_OPTIONS_STYLEBLUE2010", "ID_OPTIONS_STYLESILVER2010",
              "ID_OPTIONS_STYLEOFFICE2016", "ID_OPTIONS_STYLEOFFICE2013",
              "ID_OPTIONS_STYLEBLACK2010", "ID_OPTIONS_STYLESCENIC7",
              "ID_OPTIONS_STYLEVISUALSTUDIO2015DARK", "ID_OPTIONS_STYLEVISUALSTUDIO2015LIGHT"})
            QTest::newRow(id) << QString::fromLatin1(id);
    }

    void disabledMenuItemsLookDisabled() {
        QFETCH(QString, id);
        copyShippedStyles();
        writeStyleFile(id.toLatin1());
        load();
        QVERIFY(bars->styleLibrary());

        // Both items have the same text and differ only in being enabled, so a difference between
        // their pictures can come only from the disabled state.
        QMenu menu;
        menu.setStyleSheet(bars->styleSheet());
        QAction* available = menu.addAction(QStringLiteral("Updates..."));
        QAction* unavailable = menu.addAction(QStringLiteral("Updates..."));
        unavailable->setEnabled(false);
        // Gives the menu its size before it is drawn. grab() then renders it without opening it on
        // the screen.
        menu.adjustSize();
        const QImage picture = menu.grab().toImage();
        const QRect first = menu.actionGeometry(available);
        const QRect second = menu.actionGeometry(unavailable);
        // Images of different sizes are unequal in any case, so without this check the comparison
        // below could pass without showing a different look.
        QCOMPARE(first.size(), second.size());
        QVERIFY(picture.copy(first) != picture.copy(second));
    }

    void shippedStyleFileNamesAStyle() {
        // copyShippedStyles() leaves this file out, so the shipped one is checked here, where it
        // lies in the source tree. Only the start of the id is compared, which leaves the choice
        // of the default style open.
        QFile file(ShippedStyles + QStringLiteral("/Style.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("ID_OPTIONS_"));
    }
};

QTEST_MAIN(TestVisualStyle)
#include "tst_visualstyle.moc"
