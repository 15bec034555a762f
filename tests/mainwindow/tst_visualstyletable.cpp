/*
 * Covers two separate steps: ReadStyleId takes a style id out of raw bytes, and FindRow gives the
 * table row for an id. Qt Test runs readStyleId() and rows() once for each row added by the slot
 * of the same name ending in _data, so a new case is just a new row. The values of a row must
 * follow the order and types of the addColumn calls. The tests share no state, and no result of
 * the first step is fed into the second.
 */
#include "mainwindow/VisualStyleTable.h"

#include <QTest>

class TestVisualStyleTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readStyleId_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("id");
        QTest::newRow("plain line") << QByteArray("ID_OPTIONS_STYLEOFFICE2013\r\nnext") << true
                                    << "ID_OPTIONS_STYLEOFFICE2013";
        QTest::newRow("ends at the comma")
            << QByteArray("ID_OPTIONS_STYLEBLUE2010,x\r\n") << true << "ID_OPTIONS_STYLEBLUE2010";
        QTest::newRow("quoted") << QByteArray("\"ID_OPTIONS_STYLESYSTEM\",1") << true
                                << "ID_OPTIONS_STYLESYSTEM";
        QTest::newRow("leading blanks") << QByteArray("   ID_NONE") << true << "ID_NONE";
        // The line break comes first, so the first line is empty. That still counts as read and
        // gives an empty id, unlike zero bytes, which give no id at all.
        QTest::newRow("only the first line") << QByteArray("\nID_NONE") << true << "";
        // The mark settles the encoding: c3 a8 becomes one letter even though the lone e8 on the
        // second line is not valid UTF-8.
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xef\xbb\xbfStil\xc3\xa8,x\r\n\xe8") << true
            << QString::fromUtf8("Stilè");
        // Without a mark, e8 followed by a quote is not valid UTF-8, so it is taken as
        // Windows-1252. The valid UTF-8 pair on the second line must not change that.
        QTest::newRow("Windows-1252")
            << QByteArray("\"Stil\xe8\"\r\nStil\xc3\xa8") << true << QString::fromUtf8("Stilè");
        QTest::newRow("zero bytes") << QByteArray() << false << "";
    }
    void readStyleId() {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        const auto id = VisualStyleTable::ReadStyleId(content);
        // A failed QCOMPARE returns from the slot, so the optional is dereferenced below only when
        // it holds a value.
        QCOMPARE(id.has_value(), read);
        if (read)
            QTEST(*id, "id");
    }

    // The -1 in the number columns stands for an empty optional, matching the value_or(-1) calls
    // in rows(). It must differ from real values, and 0 is one: "none" expects ribbon style 0 and
    // appearance 0.
    void rows_data() {
        QTest::addColumn<QString>("styleId");
        QTest::addColumn<int>("ribbonStyle"); // -1: left as it was
        QTest::addColumn<bool>("onlyWithRibbon");
        QTest::addColumn<int>("theme"); // -1: none noted
        QTest::addColumn<QString>("library");
        QTest::addColumn<QString>("ini");
        QTest::addColumn<int>("appearance"); // -1: not set by the row
        QTest::newRow("none") << "ID_NONE" << 0 << true << -1 << ""
                              << "" << 0;
        QTest::newRow("black 2007")
            << "ID_OPTIONS_STYLEBLACK2007" << 0 << false << 6 << "Office2007.dll"
            << "Office2007Black.ini" << 6;
        QTest::newRow("aqua 2007")
            << "ID_OPTIONS_STYLEAQUA2007" << 0 << false << 6 << "Office2007.dll"
            << "Office2007Aqua.ini" << 6;
        QTest::newRow("blue 2010")
            << "ID_OPTIONS_STYLEBLUE2010" << 1 << false << 6 << "Office2010.dll"
            << "Office2010Blue.ini" << 7;
        QTest::newRow("silver 2010 sets no number")
            << "ID_OPTIONS_STYLESILVER2010" << 1 << false << 6 << "Office2010.dll"
            << "Office2010Silver.ini" << -1;
        QTest::newRow("office 2016")
            << "ID_OPTIONS_STYLEOFFICE2016" << 1 << true << 12 << "Office2016.dll"
            << "Office2016WordColorful.ini" << 12;
        QTest::newRow("office 2013")
            << "ID_OPTIONS_STYLEOFFICE2013" << 1 << true << 12 << "Office2013.dll"
            << "Office2013White.ini" << 12;
        // The ribbon style is empty here, while the blue and silver 2010 rows expect 1.
        QTest::newRow("black 2010 leaves the ribbon style")
            << "ID_OPTIONS_STYLEBLACK2010" << -1 << false << 6 << "Office2010.dll"
            << "Office2010Black.ini" << 11;
        QTest::newRow("scenic 7") << "ID_OPTIONS_STYLESCENIC7" << 1 << false << 6 << "Windows7.dll"
                                  << "Windows7Blue.ini" << 6;
        QTest::newRow("system") << "ID_OPTIONS_STYLESYSTEM" << 0 << false << -1 << ""
                                << "" << 8;
        QTest::newRow("vs dark") << "ID_OPTIONS_STYLEVISUALSTUDIO2015DARK" << 1 << false << 16
                                 << "VisualStudio2015.dll"
                                 << "VisualStudio2015Dark.ini" << 16;
        QTest::newRow("vs light") << "ID_OPTIONS_STYLEVISUALSTUDIO2015LIGHT" << 1 << false << 16
                                  << "VisualStudio2015.dll"
                                  << "VisualStudio2015Light.ini" << 16;
        // Ids are matched with regard to case, so this spelling is unknown and gets the fallback,
        // which has the same values as the Office 2013 row.
        QTest::newRow("other case is another id")
            << "id_options_styleoffice2013" << 1 << true << 12 << "Office2013.dll"
            << "Office2013White.ini" << 12;
        QTest::newRow("unknown") << "Fancy" << 1 << true << 12 << "Office2013.dll"
                                 << "Office2013White.ini" << 12;
        // FindRow does not strip quotes; ReadStyleId does. A quoted id passed straight in
        // therefore gets the fallback, not the "none" row.
        QTest::newRow("quoted id kept its quotes elsewhere")
            << "\"ID_NONE\"" << 1 << true << 12 << "Office2013.dll"
            << "Office2013White.ini" << 12;
    }
    void rows() {
        QFETCH(QString, styleId);
        const VisualStyleTable::Row& row = VisualStyleTable::FindRow(styleId);
        QTEST(row.ribbonStyle.value_or(-1), "ribbonStyle");
        QTEST(row.ribbonStyleOnlyWithRibbon, "onlyWithRibbon");
        QTEST(row.theme.value_or(-1), "theme");
        QTEST(QString::fromLatin1(row.library), "library");
        QTEST(QString::fromLatin1(row.ini), "ini");
        QTEST(row.appearance.value_or(-1), "appearance");
        // This expectation is worked out from the id instead of a column, so a new row is checked
        // for it too, and a second id with the flag set would fail here.
        QCOMPARE(row.system, styleId == QLatin1String("ID_OPTIONS_STYLESYSTEM"));
    }
};

QTEST_MAIN(TestVisualStyleTable)
#include "tst_visualstyletable.moc"
