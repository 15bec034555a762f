/*
 * Checks how the design size in twips becomes pixels, and that the window takes this size both
 * when shown plainly and when restored from maximised. The first test calls the calculation alone
 * with made-up screens; the other two build a window on the simulated screen that initMain sets
 * up, which is what makes 1614 x 868 hold on whatever machine runs them.
 */
#include "MainWindowFixture.h"
#include "mainwindow/SidePanel.h"
#include "mainwindow/TileBoard.h"
#include "mainwindow/WindowDesign.h"

#include <QScreen>
#include <QTest>

// The main window's size when it is not maximised: the design client area, 24210 x 13020 twips.
class TestMainWindowSize : public QObject {
    Q_OBJECT
public:
    // One screen of 1920 x 1080 at 96 dpi, on which the design size fits.
    static void initMain() {
        // QTEST_MAIN calls initMain before it creates the application, and Qt reads the platform
        // at that moment; setting it later would have no effect.
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" BENCHLIGHT_SOURCE_DIR
                                   "/tests/mainwindow/screen-1920x1080.json");
    }

private Q_SLOTS:
    // A twip is 1/1440 inch, so 24210 x 96 / 1440 = 1614, and at 120 dpi 2017.5 rounds up to 2018.
    // Each side is capped by the screen on its own, and an empty size sets no cap.
    void designClientAreaAtTheScreensDpi_data() {
        QTest::addColumn<qreal>("dpiX");
        QTest::addColumn<qreal>("dpiY");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("size");
        QTest::newRow("96 dpi") << 96.0 << 96.0 << QSize(1920, 1040) << QSize(1614, 868);
        QTest::newRow("120 dpi") << 120.0 << 120.0 << QSize(3840, 2100) << QSize(2018, 1085);
        QTest::newRow("144 dpi") << 144.0 << 144.0 << QSize(3840, 2100) << QSize(2421, 1302);
        QTest::newRow("narrow screen") << 96.0 << 96.0 << QSize(1280, 1024) << QSize(1280, 868);
        QTest::newRow("low screen") << 96.0 << 96.0 << QSize(1680, 760) << QSize(1614, 760);
        QTest::newRow("small screen") << 120.0 << 120.0 << QSize(1366, 728) << QSize(1366, 728);
        QTest::newRow("screen unknown") << 96.0 << 96.0 << QSize() << QSize(1614, 868);
    }
    void designClientAreaAtTheScreensDpi() {
        QFETCH(qreal, dpiX);
        QFETCH(qreal, dpiY);
        QFETCH(QSize, available);
        QFETCH(QSize, size);
        QCOMPARE(WindowDesign::NormalClientSize(dpiX, dpiY, available), size);
    }

    // Where no window manager maximises the window, it shows at the design size.
    void withoutMaximisingItHasTheDesignSize() {
        // If the screen file were not picked up, the test would stop here and not at a puzzling
        // window size.
        QCOMPARE(QGuiApplication::primaryScreen()->availableSize(), QSize(1920, 1080));
        MainWindowFixture f;
        MDIForm1& window = f.load();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.size(), QSize(1614, 868));
        QVERIFY(window.board()->width() > 1000);
        QVERIFY(window.sidePanel()->height() > 500);
    }

    // Opened maximised as always; restoring it gives the design size.
    void maximisedThenRestored() {
        MainWindowFixture f;
        MDIForm1& window = f.build();
        // Show() is the window's own way of opening and maximises it, unlike the plain show()
        // above.
        QVERIFY(window.Show());
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.isMaximized());
        QTRY_VERIFY(window.width() > 1614);
        // The size to go back to is already set while the window is maximised.
        QCOMPARE(window.normalGeometry().size(), QSize(1614, 868));

        window.showNormal();
        QTRY_COMPARE(window.size(), QSize(1614, 868));
        QVERIFY(window.board()->width() > 1000);
    }
};

QTEST_MAIN(TestMainWindowSize)
#include "tst_mainwindowsize.moc"
