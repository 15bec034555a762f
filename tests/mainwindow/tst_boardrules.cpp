/*
 * Checks the tile design table and the rules that split tags, read ids, compose the info text and
 * place the board, without building a window. Table-driven checks come in pairs: the method ending
 * in _data fills rows, and Qt Test runs its partner once for each row. QFETCH reads a column, and
 * QTEST compares a result with the column it names, so the names must agree between the two.
 */
#include "core/Twips.h"
#include "mainwindow/BoardDesign.h"
#include "mainwindow/BoardRules.h"

#include <QTest>

class TestBoardRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tileTags_data() {
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<qint32>("commandId");
        QTest::addColumn<qint32>("descriptionId");
        QTest::addColumn<QString>("label");
        QTest::addColumn<qint32>("labelTag");
        QTest::newRow("tile 1") << 1 << "1412|1170" << 1412 << 1170 << "Label4" << 1412;
        QTest::newRow("tile 6 repeats its id")
            << 6 << "1405|1405" << 1405 << 1405 << "Label9" << 1405;
        QTest::newRow("tile 8") << 8 << "1402|1200" << 1402 << 1200 << "Label13" << 1402;
        // The label tag here is 1210, the second part of the tag, and not the command id 1410, so
        // a label tag cannot be derived from the command id.
        QTest::newRow("tile 11 label carries the description")
            << 11 << "1410|1210" << 1410 << 1210 << "Label14" << 1210;
        QTest::newRow("tile 22") << 22 << "1423|1424" << 1423 << 1424 << "Label16" << 1423;
        QTest::newRow("tile 33") << 33 << "1426|1427" << 1426 << 1427 << "Label19" << 1426;
    }
    void tileTags() {
        QFETCH(int, tile);
        const BoardDesign::Tile* design = BoardDesign::FindTile(tile);
        // QVERIFY leaves the method when it fails, so a null tile is not dereferenced below.
        QVERIFY(design);
        QTEST(QString::fromLatin1(design->tag), "tag");
        QTEST(design->commandId, "commandId");
        QTEST(design->descriptionId, "descriptionId");
        QTEST(QString::fromLatin1(design->labelName), "label");
        QTEST(design->labelTag, "labelTag");
    }

    // Tile numbers have gaps: 22 and 33 exist although there are only sixteen tiles. FindTile
    // therefore goes by number, not by position, and gives null for an unused number such as 12.
    void boardHoldsSixteenTilesAndNoMirtanel() {
        QCOMPARE(BoardDesign::Tiles().size(), std::size_t(16));
        for (const auto& tile : BoardDesign::Tiles())
            QVERIFY(tile.commandId != 1400);
        QVERIFY(!BoardDesign::FindTile(12));
        QVERIFY(!BoardDesign::FindTile(0));
    }

    // Divided by 15, the four values give 60, 95, 190 and 84.
    void designGeometryInPixels() {
        // Tile 1 at 900, 1425 twips, 2850 x 1260, at 15 twips per pixel.
        QCOMPARE(core::TwipsToPixels(BoardDesign::FindTile(1)->twips), QRect(60, 95, 190, 84));
        QCOMPARE(BoardDesign::FindTile(3)->pictureOffset, 12);
        QCOMPARE(BoardDesign::FindTile(8)->pictureOffset, 12);
        QCOMPARE(BoardDesign::FindTile(9)->background, QColor("#E51400").rgb());
    }

    void splitTag_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("parts");
        QTest::newRow("two parts") << "1412|1170" << QStringList{"1412", "1170"};
        QTest::newRow("no description") << "1412" << QStringList{"1412"};
        QTest::newRow("three parts") << "1|2|3" << QStringList{"1", "2", "3"};
        // An empty tag still gives one part, itself empty, rather than an empty list.
        QTest::newRow("empty") << "" << QStringList{""};
    }
    void splitTag() {
        QFETCH(QString, tag);
        QTEST(BoardRules::SplitTileTag(tag), "parts");
    }

    void tagParts_data() {
        QTest::addColumn<QString>("part");
        QTest::addColumn<qint32>("textId");
        QTest::addColumn<qint16>("hoverId");
        QTest::newRow("plain") << "1412" << 1412 << qint16(1412);
        // Halves go to the even neighbour. Rounding every half up would give 1413 here.
        QTest::newRow("half to even down") << "1412.5" << 1412 << qint16(1412);
        QTest::newRow("half to even up") << "1413.5" << 1414 << qint16(1414);
        QTest::newRow("not a number") << "abc" << 0 << qint16(0);
        // The two conversions differ: the text id needs the whole part to be a number, while the
        // hover id takes the leading digits.
        QTest::newRow("leading number only for the hover") << "1401x" << 0 << qint16(1401);
        // The hover id is a qint16, whose top is 32767. The expected result is 0, not the wrapped
        // value 70000 - 65536 = 4464.
        QTest::newRow("beyond 16 bits") << "70000" << 70000 << qint16(0);
    }
    void tagParts() {
        QFETCH(QString, part);
        QTEST(BoardRules::TagPartAsTextId(part), "textId");
        QTEST(BoardRules::TagPartAsHoverId(part), "hoverId");
    }

    void infoText_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("expected");
        const QString d140(140, QLatin1Char('d'));
        // The letters change after character 120, so a cut one place late would let a b through.
        const QString d141 = QString(120, QLatin1Char('a')) + QString(21, QLatin1Char('b'));
        QTest::newRow("short") << "Zv"
                               << "Settlements."
                               << "  Zv: Settlements.";
        // The limit counts the description alone, since the prefix and title come on top of these
        // 140 characters.
        QTest::newRow("exactly 140 whole") << "T" << d140 << "  T: " + d140;
        QTest::newRow("141 cut to 120 and dots")
            << "T" << d141 << "  T: " + QString(120, QLatin1Char('a')) + "...";
        QTest::newRow("missing description") << "T"
                                             << ""
                                             << "  T: ";
    }
    void infoText() {
        QFETCH(QString, title);
        QFETCH(QString, description);
        QTEST(BoardRules::InfoText(title, description), "expected");
    }

    // The panel's left is the right edge less its width less 10: 1280 - 291 - 10 = 979. The board
    // ends at 20 + 949 = 969, which leaves a gap of 10. In the narrow row the same sum gives 300 -
    // 291 - 10 = -1.
    void arrange_data() {
        QTest::addColumn<QRect>("client"); // left, top, right, bottom taken from the edges
        QTest::addColumn<int>("side");
        QTest::addColumn<QRect>("board");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<bool>("boardMoved");
        QTest::addColumn<bool>("panelMoved");
        // Free area from (0, 120) to (1280, 900): W = 1280 - 291 - 40 = 949, H = 780 - 10 = 770.
        QTest::newRow("normal") << QRect(QPoint(0, 120), QPoint(1279, 899)) << 291
                                << QRect(20, 125, 949, 770) << QRect(979, 125, 291, 770) << true
                                << true;
        // Too narrow for the board: W = 300 - 291 - 40 < 0, the side panel still moves.
        QTest::newRow("board skipped") << QRect(QPoint(0, 0), QPoint(299, 399)) << 291 << QRect()
                                       << QRect(-1, 5, 291, 390) << false << true;
        // Too low for both: H < 0.
        QTest::newRow("both skipped")
            << QRect(QPoint(0, 0), QPoint(1279, 4)) << 291 << QRect() << QRect() << false << false;
    }
    void arrange() {
        QFETCH(QRect, client);
        QFETCH(int, side);
        QFETCH(bool, boardMoved);
        QFETCH(bool, panelMoved);
        // QRect::right() is left + width - 1, so 1 is added to pass the outer edge: 1279 becomes
        // 1280.
        const auto layout = BoardRules::ArrangeBoard(client.left(), client.top(),
                                                     client.right() + 1, client.bottom() + 1, side);
        QCOMPARE(layout.board.has_value(), boardMoved);
        QCOMPARE(layout.sidePanel.has_value(), panelMoved);
        if (boardMoved)
            QTEST(*layout.board, "board");
        if (panelMoved)
            QTEST(*layout.sidePanel, "panel");
    }

    // Here 979 - 2 x 200 = 579 and 770 - 25 = 745. The panel's own top of 125 is not added to the
    // result.
    void siteLinkBesideThePanel() {
        // left := the side panel's left - 2 x the link's width; top := its height - the link's.
        QCOMPARE(BoardRules::SiteLinkPosition(QRect(979, 125, 291, 770), QSize(200, 25)),
                 QPoint(579, 745));
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included here for
// the program to link.
QTEST_MAIN(TestBoardRules)
#include "tst_boardrules.moc"
