/*
 * Drives the splash form through its life, and checks separately the texts it shows, the sweep
 * animation that runs on it and the store of prepared sweep frames. The form tests build a
 * fixture, ask it for a splash and then call the tick handler by hand, so that the state after a
 * given tick can be checked without waiting. The splash reports back through the shared run state,
 * its closed signal and the callback that shows the main window. The tests of texts, positions and
 * frame numbers are tables of inputs and results that need no window. Those that compare pixels on
 * the screen need the splash exposed and let real time pass.
 */
#include "TestServices.h"

#include "startup/SplashSweep.h"
#include "startup/SplashTexts.h"
#include "startup/SweepFrames.h"
#include "startup/frmSplash.h"

#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

namespace {

// A splash whose timer never fires on its own, so that a test drives the ticks itself.
constexpr int Never = 24 * 60 * 60 * 1000;

// Holds what a splash refers to: the services, the run state and the main window its callback
// shows. The callback captures this fixture by address, so the fixture has to outlive the splash
// and stay where it is. Tests declare the fixture first, which destroys the splash before it.
struct SplashFixture {
    SplashFixture() {
        ts.run.ProductCode = QStringLiteral("26");
        ts.run.SplashBuildNumber = 0;
        // Set beforehand, as the splash is expected to clear it on closing; starting from false,
        // those checks would prove nothing.
        ts.run.SplashRunning = true;
    }
    std::unique_ptr<frmSplash> make(int interval = Never) {
        auto splash = std::make_unique<frmSplash>(
            ts.services, ts.run,
            [this] {
                // Counted as well as shown, because visibility alone cannot tell one call from
                // several.
                ++mainWindowShown;
                mainWindow.show();
            },
            interval);
        splash->show();
        return splash;
    }

    TestServices ts;
    QWidget mainWindow;
    int mainWindowShown = 0;
};

// Records the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    // Returning false lets the event go on to its widget, so recording does not change what is
    // painted.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted.append({watched, static_cast<QPaintEvent*>(event)->rect()});
        return false;
    }
    QList<std::pair<QObject*, QRect>> painted;
};

} // namespace

// Qt Test runs each private slot as a test and fills it with the rows of the slot of the same name
// ending in _data, once per row. Each test that needs a form makes its own fixture, so no state
// passes from one to the next.
class TestSplash : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titleLine_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain") << "Benchlight"
                               << "Benchlight 2018";
        QTest::newRow("blanks around") << "  Benchlight  "
                                       << "Benchlight 2018";
        QTest::newRow("starts with star") << "*Benchlight"
                                          << " 2018";
        // The title ends at the first star, and the blank before the star stays: "Benchlight "
        // followed by " 2018" gives two blanks. Blanks around a title without a star are dropped,
        // as the row above with blanks shows.
        QTest::newRow("star after a blank") << "Benchlight *Pro edition"
                                            << "Benchlight  2018";
        QTest::newRow("two stars") << "Bench*light*"
                                   << "Bench 2018";
        QTest::newRow("empty") << ""
                               << " 2018";
    }
    void titleLine() {
        QFETCH(QString, title);
        QFETCH(QString, line);
        QCOMPARE(SplashTexts::TitleLine(title, 2018), line);
    }

    void identificationLine_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("line");
        QTest::newRow("product code") << "26"
                                      << "ID:26 - V:2018.12.0.731";
        QTest::newRow("no product code") << ""
                                         << "";
        // A code that looks like a place marker has to come out as it went in. Were the parts
        // filled in by chained arg() calls with the code first, the next call would replace the
        // "%2" inside the code too.
        QTest::newRow("code with a marker") << "%2"
                                            << "ID:%2 - V:2018.12.0.731";
    }
    void identificationLine() {
        QFETCH(QString, code);
        QFETCH(QString, line);
        QCOMPARE(SplashTexts::IdentificationLine(code, 2018, 12, 0, 731), line);
    }

    void loadFillsTheLines() {
        SplashFixture fixture;
        fixture.ts.services.appTitle = QStringLiteral("Benchlight * demo");
        auto splash = fixture.make();
        // The two blanks come from the title being cut at the star, with the blank before it kept.
        QCOMPARE(splash->TitleText(),
                 QStringLiteral("Benchlight  %1").arg(BENCHLIGHT_VERSION_MAJOR));
        QVERIFY(splash->IdentificationVisible());
        QCOMPARE(splash->IdentificationText(), QStringLiteral("ID:26 - V:%1.%2.0.%3")
                                                   .arg(BENCHLIGHT_VERSION_MAJOR)
                                                   .arg(BENCHLIGHT_VERSION_MINOR)
                                                   .arg(BENCHLIGHT_VERSION_REVISION));
        QVERIFY(splash->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        // The logo: a picture of its whole place, 2580 x 1080 twips.
        const QList<QLabel*> labels = splash->findChildren<QLabel*>();
        // At 15 twips to a pixel, 2580 / 15 = 172 and 1080 / 15 = 72. Both the picture and its
        // label are checked, so a picture that is cropped or leaves a gap fails.
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](const QLabel* label) {
            return label->pixmap().size() == QSize(172, 72) && label->size() == QSize(172, 72);
        }));
    }

    void emptyProductCodeHidesTheIdentification() {
        SplashFixture fixture;
        fixture.ts.run.ProductCode.clear();
        auto splash = fixture.make();
        QVERIFY(!splash->IdentificationVisible());
    }

    void closesOnTheSixthTick() {
        SplashFixture fixture;
        auto splash = fixture.make();
        QSignalSpy closed(splash.get(), &frmSplash::closed);
        // Each tick counts for 500 ms whatever the timer's real interval is, so five ticks make
        // 2500 and the splash is still up; the sixth reaches 3000 and closes it.
        for (int tick = 1; tick <= 5; ++tick) {
            splash->Timer1_Timer();
            QCOMPARE(splash->SplashElapsed(), tick * 500);
            QVERIFY(splash->isVisible());
            QVERIFY(fixture.ts.run.SplashRunning);
        }
        QCOMPARE(closed.size(), 0);
        splash->Timer1_Timer();
        QCOMPARE(splash->SplashElapsed(), 3000);
        QVERIFY(!splash->isVisible());
        QVERIFY(!fixture.ts.run.SplashRunning);
        QCOMPARE(closed.size(), 1);
        QCOMPARE(fixture.mainWindowShown, 1);
    }

    void theFirstTickShowsTheMainWindowOnce() {
        SplashFixture fixture;
        auto splash = fixture.make();
        QCOMPARE(fixture.mainWindowShown, 0);
        splash->Timer1_Timer();
        QCOMPARE(fixture.mainWindowShown, 1);
        QVERIFY(fixture.mainWindow.isVisible());
        splash->Timer1_Timer();
        splash->Timer1_Timer();
        QCOMPARE(fixture.mainWindowShown, 1);
    }

    void aMainWindowClosedByTheUserStaysClosed() {
        SplashFixture fixture;
        auto splash = fixture.make();
        splash->Timer1_Timer();
        fixture.mainWindow.close();
        // Tick 1 has already run, so these five bring the count to the sixth, closing tick.
        // Neither the later ticks nor the closing may show the main window again.
        for (int tick = 2; tick <= 6; ++tick)
            splash->Timer1_Timer();
        QCOMPARE(fixture.mainWindowShown, 1);
        QVERIFY(!fixture.mainWindow.isVisible());
        QVERIFY(!fixture.ts.run.SplashRunning);
    }

    // The main window normally appears on the first tick, so a splash closed earlier has to show
    // it on its way out; otherwise the program would be left without a window.
    void aClickBeforeTheFirstTickStillShowsTheMainWindow() {
        SplashFixture fixture;
        auto splash = fixture.make();
        QSignalSpy closed(splash.get(), &frmSplash::closed);
        QTest::mouseClick(splash.get(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(fixture.mainWindowShown, 1);
        QVERIFY(fixture.mainWindow.isVisible());
        QVERIFY(!splash->isVisible());
        QVERIFY(!fixture.ts.run.SplashRunning);
        QCOMPARE(closed.size(), 1);
    }

    void aClickOnALabelClosesTheSplash() {
        SplashFixture fixture;
        auto splash = fixture.make();
        splash->Timer1_Timer();
        QLabel* title = nullptr;
        // The title label is found by its text. If none matches, the check after the loop ends the
        // test before a null widget is clicked.
        for (QLabel* label : splash->findChildren<QLabel*>())
            if (label->text() == splash->TitleText())
                title = label;
        QVERIFY(title);
        QTest::mouseClick(title, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!splash->isVisible());
        QVERIFY(!fixture.ts.run.SplashRunning);
        QCOMPARE(fixture.mainWindowShown, 1);
    }

    void anyCloseClearsTheFlagOnce() {
        SplashFixture fixture;
        auto splash = fixture.make();
        QSignalSpy closed(splash.get(), &frmSplash::closed);
        splash->close();
        // Closing an already closed splash must not announce it a second time.
        splash->close();
        QVERIFY(!fixture.ts.run.SplashRunning);
        QCOMPARE(closed.size(), 1);
    }

    void itsOwnTimerRunsTheTicks() {
        SplashFixture fixture;
        // With 10 ms between ticks the six take about 60 ms, well inside the wait of 2000 ms, yet
        // the elapsed value still ends at 3000 because it counts ticks and not real time.
        auto splash = fixture.make(10);
        QSignalSpy closed(splash.get(), &frmSplash::closed);
        QVERIFY(closed.wait(2000));
        QCOMPARE(splash->SplashElapsed(), 3000);
        QCOMPARE(fixture.mainWindowShown, 1);
    }

    // A cycle lasts 1400 ms. With p as the part of the cycle that has passed, the expected values
    // are (1 - cos(pi * p)) / 2: at 350 ms p is 0.25, which gives (1 - 0.7071068) / 2 = 0.1464466.
    // At the end of a cycle the position jumps back to 0, and 3500 ms is two cycles and 700 ms, so
    // 0.5.
    void sweepPosition_data() {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<qreal>("position");
        QTest::newRow("start") << qint64(0) << 0.0;
        QTest::newRow("a quarter, eased in") << qint64(350) << 0.1464466;
        QTest::newRow("half way") << qint64(700) << 0.5;
        QTest::newRow("three quarters, eased out") << qint64(1050) << 0.8535534;
        QTest::newRow("the cycle starts again") << qint64(1400) << 0.0;
        QTest::newRow("half way through the third cycle") << qint64(3500) << 0.5;
    }
    void sweepPosition() {
        QFETCH(qint64, elapsedMs);
        QFETCH(qreal, position);
        // The expected values are written to seven digits, so a fixed tolerance is used; QCOMPARE
        // on floating-point values is far stricter and would reject them.
        QVERIFY2(qAbs(SplashSweep::Position(elapsedMs) - position) < 1e-6,
                 qPrintable(QString::number(SplashSweep::Position(elapsedMs))));
    }

    // The time is rounded to the nearest of the frames, 100 ms apart, and wraps after 14 of them.
    // So 196 ms gives 2, 1350 ms rounds to 14 and wraps to 0, and 3000 ms gives 30, which leaves
    // 2. Rounding keeps a timer that fires slightly early from repeating the previous frame.
    void sweepFrameAt_data() {
        QTest::addColumn<qint64>("elapsedMs");
        QTest::addColumn<int>("frame");
        QTest::newRow("start") << qint64(0) << 0;
        QTest::newRow("just before half a frame") << qint64(49) << 0;
        QTest::newRow("half a frame rounds up") << qint64(50) << 1;
        QTest::newRow("a timer that fires late") << qint64(104) << 1;
        QTest::newRow("a timer that fires early") << qint64(196) << 2;
        QTest::newRow("the turn's last frame") << qint64(1300) << 13;
        QTest::newRow("nearer the next turn") << qint64(1350) << 0;
        QTest::newRow("the second turn") << qint64(1500) << 1;
        QTest::newRow("when the splash closes") << qint64(3000) << 2;
    }
    void sweepFrameAt() {
        QFETCH(qint64, elapsedMs);
        QFETCH(int, frame);
        QCOMPARE(SplashSweep::FrameAt(elapsedMs), frame);
    }

    // A prepared frame copied into an image gives the very pixels that drawing it there gives,
    // antialiased edges at fractional places included, and leaves the rest of the image alone.
    void aCopiedFrameIsWhatDrawingItGives_data() {
        QTest::addColumn<QImage::Format>("format");
        QTest::addColumn<int>("frame");
        QTest::newRow("opaque store, first frame") << QImage::Format_RGB32 << 0;
        QTest::newRow("opaque store, a later frame") << QImage::Format_RGB32 << 5;
        QTest::newRow("store with alpha, last frame") << QImage::Format_ARGB32_Premultiplied << 13;
    }
    void aCopiedFrameIsWhatDrawingItGives() {
        QFETCH(QImage::Format, format);
        QFETCH(int, frame);
        const QSize size(120, 5);
        const auto drawFrame = [&](QPainter& painter, int shown) {
            // The opaque fill comes first because the bar is translucent and blends with what lies
            // under it; without it a frame would depend on the earlier contents of the image.
            painter.fillRect(QRect(QPoint(), size), QColor(0x2B, 0x57, 0x9A));
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 255, 220));
            // The fractional step puts the bar's edges between pixels: frame 5 starts at 3.3 + 5 *
            // 6.45 = 35.55. The last, frame 13, ends at 87.15 + 30 = 117.15, still inside the
            // width of 120.
            painter.drawRoundedRect(QRectF(3.3 + shown * 6.45, 0.5, 30, 4), 2, 2);
        };
        const QPoint place(17, 9);
        QImage drawn(160, 24, format);
        drawn.fill(Qt::darkGreen);
        {
            QPainter painter(&drawn);
            painter.translate(place);
            // Set after the translation, so the clip is in the frame's own coordinates and covers
            // the same area that a copied frame fills.
            painter.setClipRect(QRect(QPoint(), size));
            drawFrame(painter, frame);
        }
        QImage copied(160, 24, format);
        // The same ground as in the drawn image, since the whole images are compared and a copy
        // that spills outside its place has to show up.
        copied.fill(Qt::darkGreen);
        SweepFrames frames;
        frames.prepare(size, format, SplashSweep::FramesPerCycle, drawFrame);
        QVERIFY(frames.copyTo(copied, place, frame));
        QCOMPARE(copied, drawn);
    }

    // Frames are copied only into an image of their own format, and not at all once forgotten;
    // a refused copy leaves the image as it was.
    void aFrameIsCopiedOnlyIntoItsOwnFormat() {
        const auto drawFrame = [](QPainter& painter, int) {
            painter.fillRect(QRect(0, 0, 100, 5), Qt::white);
        };
        QImage target(120, 10, QImage::Format_ARGB32_Premultiplied);
        target.fill(Qt::darkGreen);
        const QImage before = target;
        SweepFrames frames;
        // Nothing has been prepared yet, so there is no frame to copy.
        QVERIFY(!frames.copyTo(target, QPoint(2, 2), 0));
        frames.prepare(QSize(100, 5), QImage::Format_RGB32, 14, drawFrame);
        QVERIFY(!frames.copyTo(target, QPoint(2, 2), 0));
        // Covers both refusals so far: the empty store, and RGB32 frames offered to an image with
        // alpha.
        QCOMPARE(target, before);
        // Preparing again replaces the earlier frames, and the same call that was refused now
        // succeeds.
        frames.prepare(QSize(100, 5), QImage::Format_ARGB32_Premultiplied, 14, drawFrame);
        QVERIFY(frames.copyTo(target, QPoint(2, 2), 0));
        QCOMPARE(target.pixel(2, 2), QColor(Qt::white).rgb());
        frames.clear();
        QVERIFY(!frames.copyTo(target, QPoint(2, 2), 0));
    }

    // A sweep whose colours or size change shows its later frames in the new ones.
    void aSweepShowsItsFramesInItsNewColoursAndSize_data() {
        QTest::addColumn<bool>("resize");
        QTest::newRow("new colours") << false;
        QTest::newRow("new size") << true;
    }
    void aSweepShowsItsFramesInItsNewColoursAndSize() {
        QFETCH(bool, resize);
        SplashFixture fixture;
        auto splash = fixture.make();
        auto* sweep = splash->findChild<SplashSweep*>();
        QVERIFY(QTest::qWaitForWindowExposed(splash.get()));
        // Gives the sweep time to show frames in its old look first, so that frames kept from
        // before the change would be noticed.
        QTest::qWait(2 * SplashSweep::FrameMs);
        if (resize) {
            sweep->resize(sweep->width() - 40, sweep->height());
        } else {
            QPalette colours = sweep->palette();
            colours.setColor(sweep->backgroundRole(), QColor(0x20, 0x80, 0x30));
            sweep->setPalette(colours);
        }
        QTest::qWait(3 * SplashSweep::FrameMs);
        // Both pictures are brought to one format because images of different formats do not
        // compare equal.
        const QImage shown = splash->screen()
                                 ->grabWindow(splash->winId())
                                 .toImage()
                                 .convertToFormat(QImage::Format_RGB32);
        // No wait may come between the capture of the screen and grab(), as a frame turning over
        // in between would make the two differ. The crop uses the sweep's geometry, which is
        // relative to its parent, so it fits as long as the sweep sits directly on the splash.
        QCOMPARE(shown.copy(sweep->geometry()),
                 sweep->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void theSweepTurnsAtAnAnimatedPicturesRateUntilTheSplashCloses() {
        SplashFixture fixture;
        auto splash = fixture.make();
        auto* sweep = splash->findChild<SplashSweep*>();
        QVERIFY(sweep);
        QVERIFY(sweep->isRunning());
        // Between 40 and 100 ms a frame, which is 25 down to 10 frames a second.
        QVERIFY(sweep->frameInterval() >= 40);
        QVERIFY(sweep->frameInterval() <= 100);
        splash->close();
        QVERIFY(!sweep->isRunning());
    }

    // A frame changes the track's pixels on the screen and nothing else: no widget of the splash
    // is painted again for it, and what shows is what the sweep itself draws.
    void aSweepFrameDrawsItsTrackAloneAsTheSweepPaintsIt() {
        SplashFixture fixture;
        auto splash = fixture.make();
        auto* sweep = splash->findChild<SplashSweep*>();
        QVERIFY(QTest::qWaitForWindowExposed(splash.get()));
        // Lets the first painting settle, so that it falls neither between the two captures nor
        // into the recorder.
        QTest::qWait(100);
        const auto shown = [&] {
            return splash->screen()
                ->grabWindow(splash->winId())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        };
        const QImage before = shown();
        PaintRecorder recorder;
        splash->installEventFilter(&recorder);
        // An event filter sees the events of the objects it is installed on, not those of their
        // children, so every child widget needs it too.
        for (QWidget* child : splash->findChildren<QWidget*>())
            child->installEventFilter(&recorder);
        QTest::qWait(4 * SplashSweep::FrameMs);
        const QImage after = shown();
        // Has to come before grab() below, which makes the sweep paint itself and would be
        // recorded as well.
        QCOMPARE(recorder.painted.size(), 0);

        // The loops below treat a pixel of the capture as a pixel of the form, which holds when
        // both have the same size.
        QCOMPARE(after.size(), splash->size());
        const QRect place = sweep->geometry();
        const int middle = place.center().y();
        int changed = 0;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x) {
                if (before.pixel(x, y) == after.pixel(x, y))
                    continue;
                ++changed;
                // Changes may reach three rows either side of the middle of the sweep, seven rows
                // in all.
                QVERIFY2(place.contains(x, y) && qAbs(y - middle) <= 3,
                         qPrintable(QStringLiteral("%1,%2 changed").arg(x).arg(y)));
            }
        // Without this a sweep that stands still would pass, as the loop would find nothing to
        // object to.
        QVERIFY(changed > 0);
        QCOMPARE(after.copy(place), sweep->grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void aFailingMainWindowIsReportedAndTheTicksGoOn() {
        SplashFixture fixture;
        // Built directly and not through the fixture's make(), because the callback has to throw
        // here. The exception must be caught within the tick and turned into one message, and the
        // tick still counts its 500 ms.
        frmSplash splash(
            fixture.ts.services, fixture.ts.run, [] { throw std::runtime_error("no window"); },
            Never);
        splash.show();
        splash.Timer1_Timer();
        QCOMPARE(fixture.ts.messages.texts(), QStringList{"no window"});
        QCOMPARE(fixture.ts.messages.shown.first().icon, platform::Messages::Icon::None);
        QCOMPARE(fixture.ts.messages.shown.first().title, fixture.ts.services.appTitle);
        QCOMPARE(splash.SplashElapsed(), 500);
    }
};

// Supplies main() with an application object, which the widgets need. The moc output is included
// after it because the test class is declared in this source file and not in a header.
QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
