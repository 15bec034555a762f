/*
 * Drives a loaded main window with simulated clicks, enter events and resizes, and checks how the
 * tile board, the side panel, the ribbon and the news box answer together. Tests put their string
 * table or style files in place before load(), because texts and look are taken up while the
 * window loads. Effects outside the window are read back from records: the programs started and
 * addresses opened in the fixture's shell, and the requests that reached a loopback server.
 * Several tests take their rows from a companion function with the suffix _data. The window
 * belongs to the fixture, so a reference to it must not outlive that object.
 */
#include "LoopbackHttpServer.h"
#include "MainWindowFixture.h"
#include "kit/ClientArea.h"
#include "kit/CommandBars.h"
#include "kit/FlatEdit.h"
#include "localisation/TranslateForm.h"
#include "mainwindow/NewsBox.h"
#include "mainwindow/SidePanel.h"
#include "mainwindow/SiteLink.h"
#include "mainwindow/Tile.h"
#include "mainwindow/TileBoard.h"

#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

namespace {

// The event goes straight to the widget through sendEvent, so the hover handling has run by the
// time this returns and no real pointer has to move.
void Enter(QWidget* widget) {
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(widget, &event);
}

// The window as shown at a fixed size; the ribbon's tabs are made when it shows.
QImage Drawn(MDIForm1& window) {
    // A fixed size lets two windows be compared pixel by pixel. It is set before show(), so the
    // first layout already has it.
    window.resize(1000, 700);
    window.show();
    // A null image reports a window that was never exposed. Callers have to test for it, because
    // two null images compare equal.
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    return window.grab().toImage();
}

// The sheet of the ribbon's tab row; "<none>" without a tab row.
QString TabRowSheet(MDIForm1& window) {
    // findChild searches the whole subtree and gives null when nothing matches. The marker text
    // keeps that case apart from a row whose sheet is empty.
    const auto* row = window.menuWidget()->findChild<QWidget*>(QStringLiteral("tabRow"));
    return row ? row->styleSheet() : QStringLiteral("<none>");
}

// The command ids of the tools, walked by the hover test to show that one button alone is marked.
// A tool left out of this list would escape that check.
const QList<qint32> Tools = {1400, 1412, 1401, 1403, 1407, 1408, 1405, 1411, 1402,
                             1404, 1409, 1410, 1416, 1423, 1413, 1420, 1426};

} // namespace

// The board and the side panel inside the main window.
class TestMainWindowBoard : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Tile indexes and command ids follow no common rule, so the pairs are written out. The
    // indexes also have gaps: 33 occurs although the board has 16 tiles.
    void tileStartsTheSameToolAsItsRibbonButton_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<qint32>("toolId");
        QTest::addColumn<QString>("executable");
        QTest::newRow("tile 1") << 1 << 1412 << "qtv/qtv.exe";
        QTest::newRow("tile 9") << 9 << 1404 << "Fel_tarvona/Fel_tarvona.exe";
        QTest::newRow("tile 11") << 11 << 1410 << "Vostrel-Gandry/Vostrel-Gandry.exe";
        QTest::newRow("tile 22") << 22 << 1423 << "Calvessa/Calvessa.exe";
        QTest::newRow("tile 33") << 33 << 1426 << "Wexalind/Wexalind.exe";
    }

    void tileStartsTheSameToolAsItsRibbonButton() {
        QFETCH(int, index);
        QFETCH(qint32, toolId);
        QFETCH(QString, executable);
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), {});
        f.touch(executable);
        MDIForm1& window = f.load();

        // The same tool is started through both entrances. Each adds one record, so starts[0]
        // comes from the tile and starts[1] from the ribbon button.
        QTest::mouseClick(window.board()->AlphaImg(index), Qt::LeftButton);
        window.commandBars()->findControl(toolId)->execute();

        QCOMPARE(f.test.shell.starts.size(), 2);
        // The first start is pinned to the full path and the second is compared with the first, so
        // the two routes cannot agree on a wrong program unnoticed.
        QCOMPARE(f.test.shell.starts[0].program, f.folder() + QLatin1Char('/') + executable);
        QCOMPARE(f.test.shell.starts[1].program, f.test.shell.starts[0].program);
    }

    // The expected text is two spaces, the tool's name, a colon and its description, and name and
    // description come from different table rows. For tile 5, row 1408 gives "Noskel" and row 1150
    // gives "Earth pressure", which makes "  Noskel: Earth pressure".
    void hoverShowsTheToolAndMarksItsButton_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<qint32>("toolId");
        QTest::addColumn<QString>("infoText");
        QTest::newRow("tile 5") << 5 << 1408 << "  Noskel: Earth pressure";
        QTest::newRow("tile 10") << 10 << 1409 << "  Garvolin-Tesk: Reinforced soil";
        QTest::newRow("tile 22") << 22 << 1423 << "  Calvessa: Hydrology";
    }

    void hoverShowsTheToolAndMarksItsButton() {
        QFETCH(int, index);
        QFETCH(qint32, toolId);
        QFETCH(QString, infoText);
        MainWindowFixture f;
        // In these rows the id is the first field and the text the fourth; the two between them
        // may stay empty.
        f.writeTable(QStringLiteral("EN"),
                     {"1408;;;Noskel", "1150;;;Earth pressure", "1409;;;Garvolin-Tesk",
                      "1422;;;Reinforced soil", "1423;;;Calvessa", "1424;;;Hydrology"});
        MDIForm1& window = f.load();
        // Zero means that no tool is hovered yet, so the id found after the enter event must come
        // from that event.
        QCOMPARE(window.hoverCommandId(), qint16(0));

        Enter(window.board()->AlphaImg(index));

        QCOMPARE(window.hoverCommandId(), qint16(toolId));
        QCOMPARE(window.infoText()->text(), infoText);
        // Updates are raised for all the tools before the first comparison, so each checked state
        // is read after its refresh.
        for (qint32 id : Tools)
            window.commandBars()->raiseUpdate(window.commandBars()->findControl(id));
        // For tile 5 the comparison wants true for 1408 and false for the other 16 ids, so a mark
        // left on a second button fails as well.
        for (qint32 id : Tools)
            QCOMPARE(window.commandBars()->findControl(id)->checked(), id == toolId);
    }

    void loadGivesThePanelItsTexts() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"),
                     {"1428;;;A collection", "1429;;;More on Tendro",
                      "1430;;;https://tendro.example/", "1432;;;What's new?",
                      "1435;;;https://www.benchlight.example", "1414;;;Structures"});
        MDIForm1& window = f.load();
        SidePanel* panel = window.sidePanel();
        // The title has no row in the table above, yet it is expected to be there after loading.
        QCOMPARE(panel->LabelSideTitle->text(), QStringLiteral("Benchlight"));
        QCOMPARE(panel->LabelSideDescr->text(), QStringLiteral("A collection"));
        QCOMPARE(panel->LabelTendro->text(), QStringLiteral("More on Tendro"));
        // The address of this link is kept in the dynamic property "Tag", apart from the visible
        // text. Row 1429 fills the text and row 1430 the property.
        QCOMPARE(panel->LabelTendro->property("Tag").toString(),
                 QStringLiteral("https://tendro.example/"));
        QCOMPARE(panel->FlatEditNews->text(), QStringLiteral("What's new?"));
        QCOMPARE(window.board()->Labelsito->text(),
                 QStringLiteral("https://www.benchlight.example"));
        QCOMPARE(window.board()->label(QStringLiteral("lblstrutture"))->text(),
                 QStringLiteral("Structures"));

        // The shell records addresses in the order of the clicks, so swapping these two lines
        // would break the comparison of the lists.
        QTest::mouseClick(panel->LabelTendro, Qt::LeftButton);
        QTest::mouseClick(window.board()->Labelsito, Qt::LeftButton);
        QCOMPARE(f.test.shell.opened,
                 (QList<QUrl>{QUrl(QStringLiteral("https://tendro.example/")),
                              QUrl(QStringLiteral("https://www.benchlight.example"))}));
    }

    // The table exists but has no rows, so the panel must keep the Italian texts it was built with
    // instead of turning empty.
    void tableWithoutThePanelTextsLeavesTheDefaults() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), {});
        MDIForm1& window = f.load();
        QCOMPARE(window.sidePanel()->LabelSideDescr->text(),
                 QStringLiteral("Raccolta software di supporto ai professionisti..."));
        QCOMPARE(window.sidePanel()->LabelTendro->text(),
                 QStringLiteral("Altre numerose applicazioni su..."));
        QCOMPARE(window.sidePanel()->FlatEditNews->text(), QStringLiteral("Cosa di nuovo"));
        // Just the scheme is pinned here, so another default address would still pass.
        QVERIFY(window.board()->Labelsito->text().startsWith(u"https://"));
    }

    void resizingTheWindowLaysTheBoardOut() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), {});
        MDIForm1& window = f.load();
        // The sizes go down and then up again, so the layout has to follow a shrinking window as
        // well as a growing one.
        for (const QSize size : {QSize(1400, 900), QSize(1024, 700), QSize(1800, 1000)}) {
            window.resize(size);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // Exposure does not mean that the resize has reached the inner widgets. The geometry
            // is read once the command bars and the client area agree on the size, otherwise an
            // old size could be measured.
            QTRY_COMPARE(window.commandBars()->clientRect().size(), window.clientArea()->size());
            const QSize free = window.clientArea()->size();
            // The panel keeps a width of 291 and the board takes the rest. With a client area 1400
            // wide, the board runs from 20 to 1089 (1400 - 291 - 40 = 1069 wide) and the panel
            // from 1099 to 1390, which leaves 10 between them and 10 at the right edge.
            QCOMPARE(window.board()->geometry(),
                     QRect(20, 5, free.width() - 291 - 40, free.height() - 10));
            QCOMPARE(window.sidePanel()->geometry(),
                     QRect(free.width() - 291 - 10, 5, 291, free.height() - 10));
        }
    }

    void newsThroughTheWindow() {
        MainWindowFixture f;
        f.writeTable(QStringLiteral("EN"), {});
        MDIForm1& window = f.load();
        f.test.internet.connected = false;
        // The spy must exist before the click: without a connection the end is signalled during
        // the click itself, which is why the count is checked without waiting.
        QSignalSpy done(window.sidePanel()->News, &NewsBox::finished);
        QTest::mouseClick(window.sidePanel()->Label3, Qt::LeftButton);
        QCOMPARE(done.count(), 1);
        QCOMPARE(window.sidePanel()->FlatEditNews->text(),
                 QStringLiteral("Assenza connessione internet"));
        // Calling the window's method is the second way in. A count of 2 also shows that the first
        // attempt had ended and does not block a new one.
        window.ScaricaNews();
        QCOMPARE(done.count(), 2);
    }

    // Id-display mode shows the ids in front of the texts, but the addresses opened and fetched
    // stay as the table holds them.
    void addressesInIdDisplayMode() {
        // Declared before the fixture, the server is destroyed after it and so outlives the window
        // that talks to it.
        LoopbackHttpServer server;
        LoopbackHttpServer::Answer answer;
        answer.body = "notizie";
        server.enqueue(answer);
        MainWindowFixture f;
        // The row with id 1 switches the ids on, and 1429 then shows as "1429-More applications".
        // The server picks its port at run time, so the news address in row 1433 has to be put
        // together here.
        f.writeTable(
            QStringLiteral("EN"),
            {QStringLiteral("1;100;;ids on"), QStringLiteral("1429;;;More applications"),
             QStringLiteral("1430;;;https://apps.karnelo.example/Tendro/"),
             QStringLiteral("1433;;;") + server.url(QStringLiteral("/news/bl_")).toString(),
             QStringLiteral("1435;;;https://www.karnelo.example/")});
        MDIForm1& window = f.load();
        SidePanel* panel = window.sidePanel();
        QCOMPARE(panel->LabelTendro->text(), QStringLiteral("1429-More applications"));
        QCOMPARE(panel->LabelTendro->property("Tag").toString(),
                 QStringLiteral("https://apps.karnelo.example/Tendro/"));
        // The visible text now begins with "1435-", so it cannot serve as the address to open. The
        // click below has to yield the bare address from the table.
        QCOMPARE(window.board()->Labelsito->text(),
                 QStringLiteral("1435-https://www.karnelo.example/"));

        QTest::mouseClick(panel->LabelTendro, Qt::LeftButton);
        QTest::mouseClick(window.board()->Labelsito, Qt::LeftButton);
        QCOMPARE(f.test.shell.opened,
                 (QList<QUrl>{QUrl(QStringLiteral("https://apps.karnelo.example/Tendro/")),
                              QUrl(QStringLiteral("https://www.karnelo.example/"))}));

        QSignalSpy done(panel->News, &NewsBox::finished);
        window.ScaricaNews();
        QTRY_COMPARE(done.count(), 1);
        QCOMPARE(server.requests.size(), 1);
        // The requested path is the base from row 1433, then the language code, then ".txt":
        // "/news/bl_" and "EN" give "/news/bl_EN.txt".
        QCOMPARE(server.requests.at(0).path, QByteArray("/news/bl_EN.txt"));
        // The body has no line end of its own; showing it adds one.
        QCOMPARE(panel->FlatEditNews->text(), QStringLiteral("notizie\r\n"));
    }

    // The first translation runs before the style is read, so the news box starts with
    // appearance 0; the style's number reaches it only through a language change.
    void newsBoxTakesTheStyleAppearanceOnlyAtALanguageChange() {
        MainWindowFixture f;
        QVERIFY(f.useShippedStyle(
            "ID_OPTIONS_STYLEOFFICE2013",
            {QStringLiteral("Office2013.dll"), QStringLiteral("Office2013White.ini")}));

        MDIForm1& window = f.load();
        // After loading, the run state already holds 12 while the box still has 0. The pair of
        // checks separates reading the style from passing it on to the box.
        QCOMPARE(f.test.run.CurrentAppearance, 12);
        QCOMPARE(window.sidePanel()->FlatEditNews->appearance(), 0);
        // This translates the window again, now with the style known, and so carries 12 to the
        // box.
        window.SelezionaLingua();
        QCOMPARE(window.sidePanel()->FlatEditNews->appearance(), 12);
    }

    void applicationIconFoundWithoutRegardToCase() {
        MainWindowFixture f;
        QVERIFY(
            f.useShippedStyle("ID_OPTIONS_STYLEOFFICE2013", {QStringLiteral("Office2013.dll")}));
        QImage icon(24, 24, QImage::Format_ARGB32);
        icon.fill(Qt::darkGreen);
        // The format is named because QImage::save would otherwise derive it from the file's
        // suffix. The capitals matter on file systems that distinguish case; elsewhere a plain
        // lookup finds the file too.
        QVERIFY(icon.save(f.folder() + QStringLiteral("/BENCHLIGHT.ICO"), "PNG"));

        MDIForm1& window = f.load();

        QVERIFY(!window.commandBars()->applicationIcon().isNull());
    }

    // The style's sheet reaches the status bar, the ribbon and the news box (whose tooltip follows
    // the style) only: the rest of the window is drawn by the plain style, and the side panel's
    // titles keep the default text colour whatever the style.
    void onlyTheStyledPartsCarryTheStyleSheet_data() {
        QTest::addColumn<QByteArray>("id");
        QTest::addColumn<QStringList>("files");
        // The side panel's titles: the panel's dark grey, black under a style library.
        QTest::addColumn<QColor>("titles");
        QTest::newRow("none") << QByteArray("ID_NONE") << QStringList() << QColor(0x202020);
        QTest::newRow("Office 2013")
            << QByteArray("ID_OPTIONS_STYLEOFFICE2013")
            << QStringList{QStringLiteral("Office2013.dll"), QStringLiteral("Office2013White.ini")}
            << QColor(Qt::black);
    }

    void onlyTheStyledPartsCarryTheStyleSheet() {
        QFETCH(QByteArray, id);
        QFETCH(QStringList, files);
        QFETCH(QColor, titles);
        MainWindowFixture f;
        QVERIFY(f.useShippedStyle(id, files));
        MDIForm1& window = f.load();
        QVERIFY(window.Show());
        // These three are the roots under which a style sheet is allowed; a widget passes when it
        // is one of them or descends from one.
        const QList<QWidget*> styled{window.statusBar(), window.menuWidget(),
                                     window.sidePanel()->FlatEditNews};

        QVERIFY(window.styleSheet().isEmpty());
        // Qt sets WA_StyleSheet on widgets that a style sheet applies to, so the attribute also
        // reveals a sheet inherited from a parent. findChildren goes through all levels, menus
        // included.
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            if (!widget->testAttribute(Qt::WA_StyleSheet))
                continue;
            // Menus are windows of their own: walk up past them to the part that owns them.
            QWidget* part = widget;
            // The walk ends either at an allowed root or with null above the top window. Null
            // means that a sheet leaked elsewhere, and the message then names the widget and its
            // class.
            while (part && !styled.contains(part))
                part = part->parentWidget();
            QVERIFY2(part,
                     qPrintable(widget->objectName() + u' ' + widget->metaObject()->className()));
        }
        for (QLabel* title : {window.sidePanel()->LabelSideTitle, window.sidePanel()->Label1,
                              window.sidePanel()->Label3})
            QCOMPARE(title->palette().color(QPalette::WindowText), titles);
        // Without a style there are no colours from a variant file to look for, so the row "none"
        // ends here.
        if (files.isEmpty())
            return;
        // Office2013White.ini: a Separator line over the StatusBar colour.
        const QImage bar = window.statusBar()->grab().toImage();
        QCOMPARE(bar.pixelColor(10, 0), QColor(0xD4D4D4));
        QCOMPARE(bar.pixelColor(10, 1), QColor(0xF1F1F1));
    }

    // A style library that is no style sheet (one of the control kit's own binary libraries, a
    // sheet Qt refuses) leaves the window exactly as it is without the library: the ribbon's tabs
    // and the HELP item keep their look, and Qt warns of no sheet.
    void libraryThatIsNoStyleSheetLooksAsMissing_data() {
        QTest::addColumn<QByteArray>("library");
        // The sheet in front of the NUL byte is complete, so that one byte has to be enough for
        // the library to be refused.
        QTest::newRow("NUL bytes") << QByteArray("QStatusBar { background: @StatusBar; }\n") + '\0';
        QTest::newRow("executable") << TestFiles::ExecutableStart();
        // The closing brace is missing, which makes Qt's own parser the one to reject it.
        QTest::newRow("unparsable sheet") << QByteArray("QStatusBar { background: @StatusBar;\n");
    }

    void libraryThatIsNoStyleSheetLooksAsMissing() {
        QFETCH(QByteArray, library);
        // This has to be in force before the window loads, since Qt gives the warning when a sheet
        // is set. From here on a matching message fails the test.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Could not parse")));
        const QByteArray id = "ID_OPTIONS_STYLEOFFICE2013";
        // The list names the variant file alone, so the first fixture has no library and the
        // second gets the bad one written by hand.
        const QStringList variant{QStringLiteral("Office2013White.ini")};
        QImage withoutLibrary;
        QString tabsWithoutLibrary;
        {
            // The inner scope destroys the first window and its fixture before the second is
            // built; only the picture and the sheet of the tab row are carried over.
            MainWindowFixture missing;
            QVERIFY(missing.useShippedStyle(id, variant));
            MDIForm1& window = missing.load();
            withoutLibrary = Drawn(window);
            tabsWithoutLibrary = TabRowSheet(window);
        }
        MainWindowFixture broken;
        QVERIFY(broken.useShippedStyle(id, variant));
        // The library must be written after useShippedStyle has set the style up and before load()
        // reads it.
        QVERIFY(TestFiles::WriteFile(
            broken.test.folder.path() + QStringLiteral("/Styles18/Office2013.dll"), library));
        MDIForm1& window = broken.load();

        const QImage drawn = Drawn(window);

        // The theme is still chosen although its library is refused, which is the same state as
        // with the file absent.
        QCOMPARE(window.commandBars()->theme(), 1);
        QVERIFY(!window.commandBars()->styleLibrary());
        QVERIFY(tabsWithoutLibrary.contains(u"#tabRow"));
        QCOMPARE(TabRowSheet(window), tabsWithoutLibrary);
        QVERIFY(!drawn.isNull());
        QVERIFY(drawn == withoutLibrary);
    }

    // The whole window in the demo collection's look, for the eye.
    void screenshot() {
        MainWindowFixture f(QStringLiteral("IT"));
        const QString root = f.test.folder.path();
        f.test.services.launcherFolder = root + QStringLiteral("/Benchlight");
        QDir().mkpath(f.folder() + QStringLiteral("/Language"));
        f.setSetting(QStringLiteral("Path"), f.folder() + QStringLiteral("/Benchlight.exe"));
        // QFile::copy does not create folders, so the Language folder was made first. The table is
        // the one from the source tree, so real texts appear in the picture.
        QVERIFY(
            QFile::copy(QStringLiteral(BENCHLIGHT_SOURCE_DIR "/data/Language/Benchlight_IT.csv"),
                        f.folder() + QStringLiteral("/Language/Benchlight_IT.csv")));
        const QDir shipped(QStringLiteral(BENCHLIGHT_SOURCE_DIR "/data/styles"));
        QDir().mkpath(root + QStringLiteral("/Styles18"));
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), root + QStringLiteral("/Styles18/") + name);

        MDIForm1& window = f.load();
        window.resize(1600, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Hovering tile 5 puts its highlight and the mark on button 1408 into the picture.
        Enter(window.board()->AlphaImg(5));
        // No update is raised by hand here, unlike in the hover test; the event loop gets a moment
        // to bring the button and the drawing up to date.
        QTest::qWait(50);
        QCOMPARE(window.board()->tiles().size(), 16);
        QVERIFY(window.commandBars()->findControl(1408)->checked());

        const QString folder = QStringLiteral(BENCHLIGHT_BINARY_DIR "/screenshots");
        QDir().mkpath(folder);
        // The test fails if the picture cannot be written, but the picture itself is compared with
        // nothing.
        QVERIFY(window.grab().save(folder + QStringLiteral("/mainwindow-board.png")));
    }
};

QTEST_MAIN(TestMainWindowBoard)
#include "tst_mainwindowboard.moc"
