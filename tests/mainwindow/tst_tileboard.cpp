/*
 * Drives the tile board, the side panel and the site link with synthetic mouse events, using a
 * small text table and no main window. A tile carries its command id and description id in its Tag
 * property. Entering it sends the texts to the side panel and the info line, reports the command
 * id through a callback and asks the ribbon to repaint; clicking it executes the ribbon control
 * with that id. Links end in a test shell that records the addresses. The widgets are built anew
 * before a test or data row and torn down after it.
 */
#include "TableFixture.h"
#include "TestServices.h"
#include "kit/CommandBarControl.h"
#include "kit/CommandBars.h"
#include "kit/FlatEdit.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonGroup.h"
#include "kit/RibbonTab.h"
#include "localisation/TranslateForm.h"
#include "mainwindow/BoardLayout.h"
#include "mainwindow/SidePanel.h"
#include "mainwindow/SiteLink.h"
#include "mainwindow/Tile.h"
#include "mainwindow/TileBoard.h"
#include "mainwindow/ToolCatalogue.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// The two descriptions lie on either side of the info line's limit: 140 characters are shown
// whole, 141 are cut. Different letters keep the two texts apart in a failure message.
const QString Desc140 = QString(140, QLatin1Char('d'));
const QString Desc141 = QString(141, QLatin1Char('e'));

// Rows have the form id;0;0;text and end in CR LF. Some ids used by the tiles and labels are left
// out on purpose, such as 1407, because tests rely on finding no text for them.
QByteArray Table() {
    return "1412;0;0;QTV\r\n"
           "1170;0;0;" +
           Desc140.toLatin1() +
           "\r\n"
           "1401;0;0;Zv\r\n"
           "1070;0;0;" +
           Desc141.toLatin1() +
           "\r\n"
           "1403;0;0;Orvanis\r\n"
           "1405;0;0;Hostevar-Pelvaro\r\n"
           "1410;0;0;Vostrel-Gandry\r\n"
           "1210;0;0;Barriere paramassi\r\n"
           "1409;0;0;Garvolin-Tesk\r\n"
           "1422;0;0;Terre rinforzate\r\n"
           "1436;0;0;Geotecnica\r\n"
           "1435;0;0;https://www.benchlight.example\r\n";
}

// Sends the event straight to the widget, without moving the real pointer. The handler has
// finished when this returns, so results can be checked at once.
void Enter(QWidget* widget) {
    QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(widget, &event);
}

// The position is in the widget's own coordinates. No button is held, so the receiver needs mouse
// tracking only in real use, not here, where the event bypasses that filter.
void Move(QWidget* widget, const QPoint& at) {
    QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestTileBoard : public QObject {
    Q_OBJECT

    std::unique_ptr<TestServices> ts;
    // Must outlive the widgets in area, because the board is given a plain pointer to it.
    std::unique_ptr<kit::CommandBars> bars;
    // Parent and owner of the board, the panel and the info line.
    std::unique_ptr<QWidget> area;
    // This pointer and the next two do not own: the objects die with area, so they are valid only
    // between init and cleanup.
    TileBoard* board = nullptr;
    SidePanel* panel = nullptr;
    QLineEdit* info = nullptr;
    // Last id passed to the hover callback; 0 means that no tile has been entered since init.
    qint16 hoverId = 0;

    // A ribbon holding every tool of the catalogue, as the main window builds it.
    void buildRibbon() {
        kit::RibbonBar* ribbon = bars->addRibbonBar(QStringLiteral("Ribbon"));
        kit::RibbonGroup* group =
            ribbon->insertTab(1, QStringLiteral("Home"))->addGroup(QStringLiteral("Tools"), 1);
        for (const ToolCatalogue::Tool& tool : ToolCatalogue::Tools())
            group->add(kit::ControlType::Button, tool.commandId, QString::number(tool.commandId));
    }

private Q_SLOTS:
    // Qt Test calls this before each test and each data row, so changed tags, highlights or
    // recorded links do not leak into the next one.
    void init() {
        ts = std::make_unique<TestServices>();
        // The table is loaded first, since the hover and link tests take their texts from it.
        QVERIFY(LoadTestTable(*ts, Table()));
        bars = std::make_unique<kit::CommandBars>();
        buildRibbon();
        area = std::make_unique<QWidget>();
        // Large enough for the design layout: the side panel reaches 1275 + 291 = 1566 across and
        // 40 + 776 = 816 down.
        area->resize(1600, 900);
        board = new TileBoard(bars.get(), area.get());
        panel = new SidePanel(ts->services, ts->run, area.get());
        info = new QLineEdit(area.get());
        hoverId = 0;
        // Replaces the main window's wiring: the panel's two labels, the info line and a callback
        // that stores the command id.
        board->setHoverTargets({panel->LabelSideTitle, panel->LabelSideDescr, info,
                                [this](qint16 id) { hoverId = id; }});
    }

    // The order matters: the widgets go first, as they were given the bars and the services, then
    // the bars, and the services last.
    void cleanup() {
        area.reset();
        bars.reset();
        ts.reset();
    }

    void designLayout() {
        QCOMPARE(board->tiles().size(), 16);
        // The argument is a tile number, not a position in tiles(). Numbers run up to 33 with
        // gaps, and an unused one such as 12 or 23 gives null.
        QCOMPARE(board->AlphaImg(1)->geometry(), QRect(60, 95, 190, 84));
        QCOMPARE(board->AlphaImg(33)->geometry(), QRect(470, 565, 190, 90));
        // The part before the bar is the command id, which is also the title's text id; the part
        // after it is the description's text id.
        QCOMPARE(board->AlphaImg(1)->property("Tag").toString(), QStringLiteral("1412|1170"));
        QCOMPARE(board->AlphaImg(11)->property("Tag").toString(), QStringLiteral("1410|1210"));
        QVERIFY(!board->AlphaImg(12));
        QVERIFY(!board->AlphaImg(23));
        QCOMPARE(board->label(QStringLiteral("Label14"))->property("Tag").toString(),
                 QStringLiteral("1210"));
        QCOMPARE(board->label(QStringLiteral("lblstrutture"))->text(), QStringLiteral("STRUTTURE"));
        QCOMPARE(board->label(QStringLiteral("lblstrutture"))->pos(), QPoint(55, 515));
        QCOMPARE(panel->geometry(), QRect(1275, 40, 291, 776));
        QCOMPARE(panel->FlatEditNews->text(), QStringLiteral("Cosa c'e' di nuovo?"));
    }

    void translation() {
        // Starts at the parent widget, so one call reaches the labels on the board below it.
        Module_Language::TranslateForm(area.get(), ts->run, true);
        QCOMPARE(board->label(QStringLiteral("Label4"))->text(), QStringLiteral("QTV"));
        QCOMPARE(board->label(QStringLiteral("Label14"))->text(),
                 QStringLiteral("Barriere paramassi"));
        QCOMPARE(board->label(QStringLiteral("lblgeotecnica"))->text(),
                 QStringLiteral("Geotecnica"));
        // Ids missing from the table keep the design caption.
        QCOMPARE(board->label(QStringLiteral("Label7"))->text(), QStringLiteral("Tiranti"));
        QCOMPARE(board->label(QStringLiteral("lblstrutture"))->text(), QStringLiteral("STRUTTURE"));
        QCOMPARE(board->Labelsito->text(), QStringLiteral("https://www.benchlight.example"));
        // The tiles' tags are no text ids for the translation.
        QCOMPARE(board->AlphaImg(1)->property("Tag").toString(), QStringLiteral("1412|1170"));
    }

    void hover_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("infoText");
        QTest::addColumn<int>("hovered");
        // The info line is two blanks, the title, a colon, a blank and the description.
        QTest::newRow("140 characters whole")
            << 1 << "QTV" << Desc140 << QStringLiteral("  QTV: ") + Desc140 << 1412;
        // Above 140 characters the info line keeps the first 120 and adds three dots, so 141
        // become 123. The side panel still shows the description in full.
        QTest::newRow("141 characters cut")
            << 2 << "Zv" << Desc141
            << QStringLiteral("  Zv: ") + QString(120, QLatin1Char('e')) + QStringLiteral("...")
            << 1401;
        // A missing description stays empty and is not replaced by the title; the colon and the
        // blank after it remain.
        QTest::newRow("no description") << 3 << "Orvanis"
                                        << ""
                                        << "  Orvanis: " << 1403;
        QTest::newRow("title as description") << 6 << "Hostevar-Pelvaro"
                                              << "Hostevar-Pelvaro"
                                              << "  Hostevar-Pelvaro: Hostevar-Pelvaro" << 1405;
        QTest::newRow("description id of the label")
            << 11 << "Vostrel-Gandry"
            << "Barriere paramassi"
            << "  Vostrel-Gandry: Barriere paramassi" << 1410;
        // Text 1407 is not in the table. The hovered id is still reported, since it comes from the
        // tag and not from the text found.
        QTest::newRow("title missing") << 4 << ""
                                       << ""
                                       << "  : " << 1407;
    }

    void hover() {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QString, description);
        QFETCH(QString, infoText);
        QFETCH(int, hovered);
        // The spy has to exist before the tile is entered, as it records only signals sent after
        // its creation.
        QSignalSpy repaint(bars.get(), &kit::CommandBars::repaintRequested);
        Tile* tile = board->AlphaImg(index);
        Enter(tile);
        QCOMPARE(panel->LabelSideTitle->text(), title);
        QCOMPARE(panel->LabelSideDescr->text(), description);
        QCOMPARE(info->text(), infoText);
        // hoverId has 16 bits; the cast gives both sides of QCOMPARE the same type.
        QCOMPARE(int(hoverId), hovered);
        QCOMPARE(tile->highlight1(), 8);
        QCOMPARE(tile->highlight2(), 3);
        // The ribbon is asked to redraw, so that it marks the hovered tool's button.
        QVERIFY(repaint.count() > 0);
    }

    // Entering another tile does not clear the first, so several can be lit at once. A mouse move
    // on the board itself is what resets them all.
    void highlightStaysUntilTheEmptyBoard() {
        Enter(board->AlphaImg(1));
        Enter(board->AlphaImg(2));
        QCOMPARE(board->AlphaImg(1)->highlight1(), 8);
        QCOMPARE(board->AlphaImg(2)->highlight1(), 8);
        // A move over a tile (or a label lying on it) is no move over the empty board.
        Move(board->AlphaImg(2), QPoint(20, 20));
        QCOMPARE(board->AlphaImg(1)->highlight1(), 8);
        // Set by hand, so that the check after the move proves that the board resets the link as
        // well as the tiles.
        board->Labelsito->setHoverLook(true);

        Move(board, QPoint(5, 5));
        for (Tile* tile : board->tiles()) {
            QCOMPARE(tile->highlight1(), 0);
            QCOMPARE(tile->highlight2(), 0);
        }
        QVERIFY(!board->Labelsito->hoverLook());
        // The hovered tool and the side panel keep the last tile entered.
        QCOMPARE(int(hoverId), 1401);
        QCOMPARE(panel->LabelSideTitle->text(), QStringLiteral("Zv"));
    }

    void labelsLetThePointerThrough() {
        // The captions lie over the tiles. Without this attribute they would take the hover and
        // the click meant for the tile below.
        QVERIFY(board->label(QStringLiteral("Label4"))
                    ->testAttribute(Qt::WA_TransparentForMouseEvents));
        // childAt finds visible children only, so the area has to be on screen before the hit
        // test.
        area->show();
        QVERIFY(QTest::qWaitForWindowExposed(area.get()));
        const QLabel* label = board->label(QStringLiteral("Label4"));
        // The centre of the caption must resolve to tile 1, which shows that the label is skipped
        // in the hit test.
        QCOMPARE(board->childAt(label->geometry().center()), board->AlphaImg(1));
    }

    void siteLinkLook() {
        QVERIFY(!board->Labelsito->hoverLook());
        QCOMPARE(board->Labelsito->palette().color(QPalette::WindowText), QColor(0xC7C7C7));
        Move(board->Labelsito, QPoint(2, 2));
        QVERIFY(board->Labelsito->hoverLook());
        QVERIFY(board->Labelsito->font().underline());
        // QColor reads the number as red, green, blue, so this is pure blue.
        QCOMPARE(board->Labelsito->palette().color(QPalette::WindowText), QColor(0x0000FF));
        // The normal look comes back through a move on the board; no leave event is sent to the
        // link.
        Move(board, QPoint(5, 5));
        QVERIFY(!board->Labelsito->font().underline());
        QCOMPARE(board->Labelsito->palette().color(QPalette::WindowText), QColor(0xC7C7C7));
    }

    void tileClickExecutesTheRibbonControl_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("command");
        QTest::newRow("tile 1") << 1 << 1412;
        QTest::newRow("tile 11") << 11 << 1410;
        QTest::newRow("tile 22") << 22 << 1423;
        QTest::newRow("tile 33") << 33 << 1426;
    }

    void tileClickExecutesTheRibbonControl() {
        QFETCH(int, index);
        QFETCH(int, command);
        // The signal's first argument is the control itself. Comparing it with findControl shows
        // that the tile runs the same object as the ribbon button, not a second command.
        QSignalSpy executed(bars.get(), &kit::CommandBars::execute);
        QTest::mouseClick(board->AlphaImg(index), Qt::LeftButton);
        QCOMPARE(executed.count(), 1);
        auto* control = executed.at(0).at(0).value<kit::CommandBarControl*>();
        QCOMPARE(control, bars->findControl(command));
    }

    void clickWithoutControlDoesNothing() {
        // The tag is read at the time of the click, so changing it here takes effect. The ribbon
        // has no control 9999, and the click must then pass without a signal.
        board->AlphaImg(1)->setProperty("Tag", QStringLiteral("9999|1170"));
        QSignalSpy executed(bars.get(), &kit::CommandBars::execute);
        QTest::mouseClick(board->AlphaImg(1), Qt::LeftButton);
        QCOMPARE(executed.count(), 0);
    }

    // The panel keeps 291 pixels and a margin of 10 on its right; the board starts 20 from the
    // left and ends 10 before the panel. That leaves the board the free width less 331, and both
    // the free height less 10. For 1600 by 900 the panel starts at 1600 - 301 = 1299 and the board
    // measures 1269 by 890.
    void resize_data() {
        QTest::addColumn<QRect>("free");
        QTest::addColumn<QRect>("boardAfter");
        QTest::addColumn<QRect>("sideAfter");
        const QRect before(1, 2, 3, 4);
        QTest::newRow("wide") << QRect(0, 0, 1600, 900) << QRect(20, 5, 1269, 890)
                              << QRect(1299, 5, 291, 890);
        QTest::newRow("offset") << QRect(10, 100, 1000, 600) << QRect(30, 105, 669, 590)
                                << QRect(709, 105, 291, 590);
        // 331 - 331 and 10 - 10 both give zero, which is still applied; only a negative size is
        // refused.
        QTest::newRow("exactly no board")
            << QRect(0, 0, 331, 10) << QRect(20, 5, 0, 0) << QRect(30, 5, 291, 0);
        // The board would be 300 - 331 = -31 wide and keeps its old geometry. The panel is placed
        // on its own, at 300 - 301 = -1.
        QTest::newRow("too narrow for the board")
            << QRect(0, 0, 300, 100) << before << QRect(-1, 5, 291, 90);
        // The height would be 9 - 10 = -1, so neither widget is moved.
        QTest::newRow("too low for both") << QRect(0, 0, 1600, 9) << before << before;
    }

    void resize() {
        QFETCH(QRect, free);
        QFETCH(QRect, boardAfter);
        QFETCH(QRect, sideAfter);
        board->setGeometry(1, 2, 3, 4);
        panel->setGeometry(1, 2, 291, 4);
        // The shared rectangle is 3 wide, but the panel starts at its real width of 291, so an
        // unmoved panel is expected with that width.
        if (sideAfter == QRect(1, 2, 3, 4))
            sideAfter = QRect(1, 2, 291, 4);
        bars->setClientRect(free);
        CommandBars_Resize(*bars, board, panel, board->Labelsito);
        QCOMPARE(board->geometry(), boardAfter);
        QCOMPARE(panel->geometry(), sideAfter);
        const QSize link = board->Labelsito->size();
        // The link is placed relative to the panel: two link widths left of its edge and flush
        // with its height. This also holds when the panel was not moved, as its current geometry
        // is used.
        QCOMPARE(board->Labelsito->pos(),
                 QPoint(sideAfter.left() - 2 * link.width(), sideAfter.height() - link.height()));
    }

    void resizeKeepsTheSidePanelWidth() {
        // Extra width goes to the board alone: 869, 1269 and 2069 pixels for the three widths.
        for (int width : {1200, 1600, 2400}) {
            bars->setClientRect(QRect(0, 0, width, 800));
            CommandBars_Resize(*bars, board, panel, board->Labelsito);
            QCOMPARE(panel->width(), 291);
            QCOMPARE(board->width(), width - 331);
        }
    }

    // Only addresses with an http or https scheme reach the shell. A file address, a bare host
    // name and a program name are dropped.
    void links_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://www.benchlight.example/Tendro/" << true;
        QTest::newRow("http") << "http://www.benchlight.example" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("relative") << "www.benchlight.example" << false;
        QTest::newRow("command") << "calc.exe" << false;
    }

    void links() {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        panel->SetTexts(QStringLiteral("https://www.karnelo.example/Tendro/"));
        // Set after SetTexts, which writes this tag itself and would overwrite the address under
        // test.
        panel->LabelTendro->setProperty("Tag", address);
        QTest::mouseClick(panel->LabelTendro, Qt::LeftButton);
        QCOMPARE(ts->shell.opened.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(ts->shell.opened.at(0), QUrl(address));
    }

    void siteLinkOpensText1435() {
        QTest::mouseClick(board->Labelsito, Qt::LeftButton);
        QCOMPARE(ts->shell.opened.size(), 0); // not wired in this fixture
        // Until this connection is made, a click on the link opens nothing. Afterwards the panel's
        // slot opens the address held in text 1435.
        connect(board->Labelsito, &SiteLink::clicked, panel, &SidePanel::Labelsito_Click);
        QTest::mouseClick(board->Labelsito, Qt::LeftButton);
        QCOMPARE(ts->shell.opened,
                 QList<QUrl>{QUrl(QStringLiteral("https://www.benchlight.example"))});
    }

    void linksNameTheAddressWhenNoBrowserStarts() {
        connect(board->Labelsito, &SiteLink::clicked, panel, &SidePanel::Labelsito_Click);
        panel->SetTexts(QStringLiteral("https://tendro.example/"));
        // Makes the shell report failure. Each click then has to leave one message with the
        // address, so the user can still open it by hand.
        ts->shell.openResult = false;
        QTest::mouseClick(panel->LabelTendro, Qt::LeftButton);
        QTest::mouseClick(board->Labelsito, Qt::LeftButton);
        QCOMPARE(ts->messages.texts(),
                 (QStringList{QStringLiteral("Cannot open: https://tendro.example/"),
                              QStringLiteral("Cannot open: https://www.benchlight.example")}));
    }

    // The table holds none of these texts, so they show what SetTexts displays without a
    // translation. It also replaces the news caption from the design and stores the given address
    // in the link's tag, where a click finds it.
    void sidePanelTexts() {
        panel->SetTexts(QStringLiteral("https://www.karnelo.example/Tendro/"));
        QCOMPARE(panel->LabelSideTitle->text(), ts->services.appTitle);
        QCOMPARE(panel->LabelSideDescr->text(),
                 QStringLiteral("Raccolta software di supporto ai professionisti..."));
        QCOMPARE(panel->LabelTendro->text(), QStringLiteral("Altre numerose applicazioni su..."));
        QCOMPARE(panel->FlatEditNews->text(), QStringLiteral("Cosa di nuovo"));
        QCOMPARE(panel->LabelTendro->property("Tag").toString(),
                 QStringLiteral("https://www.karnelo.example/Tendro/"));
    }
};

QTEST_MAIN(TestTileBoard)
#include "tst_tileboard.moc"
