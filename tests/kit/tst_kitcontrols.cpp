/*
 * Checks how the kit's combo box, text box and label behave where that may differ from what a Qt
 * widget does by itself: selection while filling, line endings, markup and transparency. Each test
 * makes its own widget, sets it through its methods or its named properties, and reads the result
 * back from both the kit's side and Qt's. Nothing is shared between tests.
 */
#include "kit/ComboBox.h"
#include "kit/FlatEdit.h"
#include "kit/Label.h"

#include <QSignalSpy>
#include <QTest>

class TestKitControls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A plain QComboBox makes the first item added to it current. Here filling the list must leave
    // the index at -1 and raise no signal, and a later entry must not disturb the selection made.
    void comboBoxAddsWithoutSelecting() {
        kit::ComboBox combo;
        QSignalSpy selected(&combo, &kit::ComboBox::selectionChanged);
        combo.addEntry(QStringLiteral("EN"));
        combo.addEntry(QStringLiteral("IT"));
        QCOMPARE(combo.entryCount(), 2);
        QCOMPARE(combo.listIndex(), -1);
        QCOMPARE(selected.count(), 0);
        combo.setListIndex(1);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), 1);
        combo.addEntry(QStringLiteral("RO"));
        QCOMPARE(combo.listIndex(), 1);
        QCOMPARE(selected.count(), 1);
    }

    void flatEditKeepsTheTextAsSet() {
        kit::FlatEdit edit;
        // Mixes all three line endings. Qt's document turns each into a single line feed, so
        // text() must give back the string as it was set, not what the document holds.
        const QString news = QStringLiteral("first line\r\nsecond\rthird\r\n");
        edit.setText(news);
        QCOMPARE(edit.text(), news);
        QCOMPARE(edit.property("Text").toString(), news);
        QCOMPARE(edit.toPlainText(), QStringLiteral("first line\nsecond\nthird\n"));
    }

    void flatEditTextIsPlain() {
        kit::FlatEdit edit;
        edit.setText(QStringLiteral("<b>bold</b>"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("<b>bold</b>"));
    }

    void flatEditFollowsTheUsersEdits() {
        kit::FlatEdit edit;
        edit.setText(QStringLiteral("news"));
        edit.moveCursor(QTextCursor::End);
        // After an edit the string that was set is out of date, so text() has to follow the
        // document instead.
        edit.insertPlainText(QStringLiteral("!"));
        QCOMPARE(edit.text(), QStringLiteral("news!"));
    }

    // The settings add up: 1 is horizontal, 2 vertical and 3 both. Lines wrap only while the
    // horizontal bar is off, since wrapped text leaves nothing to scroll sideways.
    void flatEditScrollBars_data() {
        QTest::addColumn<int>("setting");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        QTest::addColumn<int>("wrap");
        QTest::newRow("none") << 0 << int(Qt::ScrollBarAlwaysOff) << int(Qt::ScrollBarAlwaysOff)
                              << int(QPlainTextEdit::WidgetWidth);
        QTest::newRow("horizontal") << 1 << int(Qt::ScrollBarAsNeeded)
                                    << int(Qt::ScrollBarAlwaysOff) << int(QPlainTextEdit::NoWrap);
        QTest::newRow("vertical") << 2 << int(Qt::ScrollBarAlwaysOff) << int(Qt::ScrollBarAsNeeded)
                                  << int(QPlainTextEdit::WidgetWidth);
        QTest::newRow("both") << 3 << int(Qt::ScrollBarAsNeeded) << int(Qt::ScrollBarAsNeeded)
                              << int(QPlainTextEdit::NoWrap);
    }
    void flatEditScrollBars() {
        QFETCH(int, setting);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        QFETCH(int, wrap);
        kit::FlatEdit edit;
        edit.setScrollBars(setting);
        QCOMPARE(edit.scrollBars(), setting);
        QCOMPARE(int(edit.horizontalScrollBarPolicy()), horizontal);
        QCOMPARE(int(edit.verticalScrollBarPolicy()), vertical);
        QCOMPARE(int(edit.lineWrapMode()), wrap);
    }

    void flatEditClick() {
        kit::FlatEdit edit;
        edit.resize(200, 100);
        edit.show();
        QSignalSpy clicked(&edit, &kit::FlatEdit::clicked);
        // The viewport is the widget that receives the mouse in a scrolling text box; a click sent
        // to the edit itself would not take the path a user's click does.
        QTest::mouseClick(edit.viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(clicked.count(), 1);
        QTest::mouseClick(edit.viewport(), Qt::RightButton, {}, QPoint(20, 20));
        QCOMPARE(clicked.count(), 1);
    }

    void labelIsPlainAndOpaqueByDefault() {
        kit::Label label(QStringLiteral("<i>x</i>"));
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QVERIFY(!label.isTransparent());
        QVERIFY(!label.property("TRANSPARENT").toBool());
        // Written by name, the property must reach the same state that isTransparent() reads. A
        // transparent label must also stop filling its background, or it would still cover what
        // lies behind.
        label.setProperty("TRANSPARENT", true);
        QVERIFY(label.isTransparent());
        QVERIFY(!label.autoFillBackground());
    }
};

QTEST_MAIN(TestKitControls)
#include "tst_kitcontrols.moc"
