/*
 * Checks two pure rules of the tray icon with tables of input and expected result: the balloon
 * time-out and the reaction to a released mouse button. No window or tray icon is needed.
 */
#include "mainwindow/TrayRules.h"

#include <QTest>

using TrayRules::MouseUpAction;

class TestTrayRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Values from 10 to 30 are kept, both ends included. Anything outside becomes 10, also above
    // the range: 31 gives 10, not 30.
    void balloonTimeOut_data() {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("shown");
        QTest::newRow("9") << 9 << 10;
        QTest::newRow("31") << 31 << 10;
        QTest::newRow("0") << 0 << 10;
        QTest::newRow("-5") << -5 << 10;
        QTest::newRow("10") << 10 << 10;
        QTest::newRow("30") << 30 << 30;
        QTest::newRow("20") << 20 << 20;
    }
    void balloonTimeOut() {
        QFETCH(int, given);
        QFETCH(int, shown);
        QCOMPARE(TrayRules::BalloonTimeOut(given), shown);
    }

    // Outside the tray no button does anything. In the tray, button 1 restores, 2 opens the popup,
    // and 4 is ignored.
    void mouseUp_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("inTray");
        QTest::addColumn<MouseUpAction>("action");
        QTest::newRow("left in tray") << 1 << true << MouseUpAction::Restore;
        QTest::newRow("right in tray") << 2 << true << MouseUpAction::Popup;
        QTest::newRow("middle in tray") << 4 << true << MouseUpAction::None;
        QTest::newRow("left outside") << 1 << false << MouseUpAction::None;
        QTest::newRow("right outside") << 2 << false << MouseUpAction::None;
        QTest::newRow("middle outside") << 4 << false << MouseUpAction::None;
    }
    void mouseUp() {
        QFETCH(int, button);
        QFETCH(bool, inTray);
        QFETCH(MouseUpAction, action);
        QCOMPARE(TrayRules::TrayMouseUpAction(button, inTray), action);
    }
};

QTEST_MAIN(TestTrayRules)
#include "tst_trayrules.moc"
