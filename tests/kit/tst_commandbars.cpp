/*
 * Checks the command bar model without drawing any of it: tests build bars, tabs, groups, panes
 * and pictures through a CommandBars, StatusBar, TrayIcon or ImageManager of their own, act on
 * them, and read the state back. What a class announces is counted with QSignalSpy, which records
 * the signals sent after it is made, so a spy has to exist before the step it watches. Pointers
 * returned by add() are kept for comparing identity with what lookups and signals hand back. No
 * state passes from one test to the next, so they can run in any order.
 */
#include "kit/CommandBars.h"
#include "kit/ImageManager.h"
#include "kit/Pictures.h"
#include "kit/RibbonBar.h"
#include "kit/StatusBar.h"
#include "kit/TrayIcon.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

using namespace kit;

class TestCommandBars : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // activeMenuBar() already gives a bar before a ribbon exists, so callers can add controls to
    // it straight away. Adding a ribbon makes that ribbon the answer from then on.
    void menuBarBecomesTheRibbon() {
        CommandBars bars;
        QVERIFY(bars.activeMenuBar());
        QVERIFY(!qobject_cast<RibbonBar*>(bars.activeMenuBar()));
        RibbonBar* ribbon = bars.addRibbonBar(QStringLiteral("Karnelo"));
        QCOMPARE(bars.activeMenuBar(), ribbon);
        QCOMPARE(ribbon->name(), QStringLiteral("Karnelo"));
    }

    // Insert positions count from 1 while tab() counts from 0. B goes in at 1, A at 1 pushes B
    // back, and C at 9, past the end, is appended: A, B, C at indexes 0, 1, 2. Index 3 gives null.
    void tabsInsertAtPosition() {
        CommandBars bars;
        RibbonBar* ribbon = bars.addRibbonBar(QStringLiteral("R"));
        ribbon->insertTab(1, QStringLiteral("B"));
        ribbon->insertTab(1, QStringLiteral("A"));
        ribbon->insertTab(9, QStringLiteral("C"));
        QCOMPARE(ribbon->tabCount(), 3);
        QCOMPARE(ribbon->tab(0)->caption(), QStringLiteral("A"));
        QCOMPARE(ribbon->tab(1)->caption(), QStringLiteral("B"));
        QCOMPARE(ribbon->tab(2)->caption(), QStringLiteral("C"));
        QVERIFY(!ribbon->tab(3));
    }

    // One id lookup has to reach four places: a ribbon group, the ribbon's own control list, the
    // bar nested inside a popup control, and a separate popup bar. An unknown id gives null.
    void findControlSearchesNestedBars() {
        CommandBars bars;
        RibbonBar* ribbon = bars.addRibbonBar(QStringLiteral("R"));
        RibbonGroup* group = ribbon->insertTab(1, QStringLiteral("Home"))->addGroup("G", 1);
        CommandBarControl* tool = group->add(ControlType::Button, 1400, QString());
        CommandBarControl* help = ribbon->controls()->add(ControlType::ButtonPopup, 4000, "&HELP");
        QVERIFY(help->commandBar());
        CommandBarControl* item =
            help->commandBar()->controls()->add(ControlType::Button, 4007, "x");
        CommandBar* popup = bars.add(QStringLiteral("Popup"), BarPosition::Popup);
        CommandBarControl* trayItem = popup->controls()->add(ControlType::Button, 59140, "t");

        QCOMPARE(bars.findControl(1400), tool);
        QCOMPARE(bars.findControl(4000), help);
        QCOMPARE(bars.findControl(4007), item);
        QCOMPARE(bars.findControl(59140), trayItem);
        QCOMPARE(bars.findControl(1), nullptr);
        // Only the ButtonPopup control above carries a nested bar; a plain button answers null, so
        // code that walks down into controls must test commandBar() first.
        QVERIFY(!group->add(ControlType::Button, 1401, QString())->commandBar());
    }

    // Ids need not be unique. Both controls are kept, and the lookup settles on the one added
    // earlier.
    void findControlGivesTheFirstMatch() {
        CommandBars bars;
        RibbonBar* ribbon = bars.addRibbonBar(QStringLiteral("R"));
        RibbonGroup* group = ribbon->insertTab(1, QStringLiteral("Home"))->addGroup("G", 1);
        CommandBarControl* first = group->add(ControlType::Button, 7, QStringLiteral("a"));
        group->add(ControlType::Button, 7, QStringLiteral("b"));
        QCOMPARE(bars.findControl(7), first);
    }

    void executeAndUpdateRaiseTheirEvents() {
        CommandBars bars;
        CommandBarControl* control =
            bars.activeMenuBar()->controls()->add(ControlType::Button, 12, QStringLiteral("c"));
        QSignalSpy executed(&bars, &CommandBars::execute);
        QSignalSpy updated(&bars, &CommandBars::update);
        control->execute();
        bars.raiseUpdate(control);
        // A null control raises nothing, which is why the count below stays at 1.
        bars.raiseUpdate(nullptr);
        QCOMPARE(executed.size(), 1);
        QCOMPARE(executed.at(0).at(0).value<CommandBarControl*>(), control);
        QCOMPARE(updated.size(), 1);
        QCOMPARE(updated.at(0).at(0).value<CommandBarControl*>(), control);
    }

    void controlChangesAreAnnouncedOnce() {
        CommandBars bars;
        CommandBarControl* control =
            bars.activeMenuBar()->controls()->add(ControlType::Button, 12, QStringLiteral("c"));
        // The spy is made after the control is added, so whatever building the bar announces is
        // not counted. Of the five calls that follow, the repeated setChecked and setToolTipText
        // change nothing and stay silent, leaving 3.
        QSignalSpy changed(&bars, &CommandBars::controlChanged);
        control->setChecked(true);
        control->setChecked(true);
        control->setEnabled(false);
        control->setToolTipText(QStringLiteral("tip"));
        control->setToolTipText(QStringLiteral("tip"));
        QCOMPARE(changed.size(), 3);
        QVERIFY(control->checked());
        QVERIFY(!control->enabled());
    }

    // Setting the rectangle already held is not a change: three calls, two signals. Without that
    // check, a handler that sets the same rectangle again would set off further signals.
    void clientRectRaisesResizeOnChange() {
        CommandBars bars;
        QSignalSpy resized(&bars, &CommandBars::resized);
        bars.setClientRect(QRect(0, 0, 100, 50));
        bars.setClientRect(QRect(0, 0, 100, 50));
        bars.setClientRect(QRect(0, 0, 120, 50));
        QCOMPARE(resized.size(), 2);
        QCOMPARE(bars.clientRect(), QRect(0, 0, 120, 50));
    }

    void popupBarShowsThroughTheCommandBars() {
        CommandBars bars;
        CommandBar* popup = bars.add(QStringLiteral("Popup"), BarPosition::Popup);
        QSignalSpy requested(&bars, &CommandBars::popupRequested);
        // The model opens no menu itself; it asks for one through a signal on the CommandBars,
        // naming the bar to show.
        popup->showPopup();
        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.at(0).at(0).value<CommandBar*>(), popup);
        bars.remove(popup);
        // After remove() the popup pointer is used only as a value to look for, not followed, so
        // the check holds even if the bar has been deleted.
        QVERIFY(!bars.bars().contains(popup));
        // The active menu bar refuses removal, so activeMenuBar() still names a bar that is in the
        // list.
        bars.remove(bars.activeMenuBar());
        QVERIFY(bars.bars().contains(bars.activeMenuBar()));
    }

    // pane() takes a position from 0 and findPane() takes an id; both give null when nothing fits.
    // With two panes, position 2 is the first one out of range.
    void statusBarPanesCountFromZero() {
        CommandBars bars;
        StatusBar* status = bars.statusBar();
        StatusBarPane* info = status->addPane(1);
        StatusBarPane* language = status->addPane(4011);
        QCOMPARE(status->paneCount(), 2);
        QCOMPARE(status->pane(0), info);
        QCOMPARE(status->pane(1), language);
        QCOMPARE(status->pane(2), nullptr);
        QCOMPARE(status->findPane(4011), language);
        QCOMPARE(status->findPane(5), nullptr);

        QSignalSpy clicked(status, &StatusBar::paneClick);
        status->clickPane(language);
        // A null pane is ignored, so only the click on the language pane is counted.
        status->clickPane(nullptr);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).value<StatusBarPane*>()->id(), 4011);
    }

    void hostedWidgetIsForgottenWhenDeleted() {
        StatusBar status;
        StatusBarPane* pane = status.addPane(1);
        auto* box = new QWidget;
        pane->setHostedWidget(box);
        QCOMPARE(pane->hostedWidget(), box);
        // The widget dies while its pane lives on. The pane must then answer null, or whoever lays
        // out the panes next would use a dangling pointer.
        delete box;
        QCOMPARE(pane->hostedWidget(), nullptr);
    }

    // With no tray the request to minimise is ignored, since a hidden window would leave the user
    // no icon to bring it back with. The same call hides the window once a tray is reported.
    void trayHidesTheWindowOnlyWhenATrayExists() {
        TrayIcon tray;
        QWidget window;
        window.show();
        tray.minimizeToTray(&window);
        QVERIFY(window.isVisible());
        tray.setTrayAvailable(true);
        tray.minimizeToTray(&window);
        QVERIFY(!window.isVisible());
        tray.maximizeFromTray(&window);
        QVERIFY(window.isVisible());
    }

    void trayBalloonAndMouseUpAreEvents() {
        TrayIcon tray;
        QSignalSpy balloons(&tray, &TrayIcon::balloonShown);
        QSignalSpy ups(&tray, &TrayIcon::mouseUp);
        tray.showBalloonTip(10, QStringLiteral("T"), QStringLiteral("x"), 1);
        tray.raiseMouseUp(2);
        QCOMPARE(balloons.size(), 1);
        // The spy keeps the arguments as a list of QVariant in signal order, so this one
        // comparison checks their count, types and values together.
        QCOMPARE(balloons.at(0),
                 (QList<QVariant>{10, QStringLiteral("T"), QStringLiteral("x"), 1}));
        QCOMPARE(ups.at(0).at(0).toInt(), 2);
    }

    void imageManagerToleratesMissingPictures() {
        ImageManager images;
        // A failed load must register nothing: the id stays unknown, and asking for its icon or
        // pixmap gives a null one instead of failing.
        QVERIFY(!images.loadIcon(1400, QStringLiteral(":/icons/no-such-icon.svg")));
        QVERIFY(!images.contains(1400));
        QVERIFY(images.icon(1400).isNull());
        QVERIFY(images.pixmap(1400, ImageManager::Large).isNull());

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("i.svg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'>"
                   "<rect width='32' height='32' fill='#0b54be'/></svg>");
        // Closing writes out what QFile still buffers; without it loadIcon could read an empty or
        // partial picture.
        file.close();
        QVERIFY(images.loadIcon(1400, path));
        // The enumerators are themselves the side in pixels, so each one serves both as the
        // request and as the expected size.
        for (int size : {ImageManager::Small, ImageManager::Large, ImageManager::Huge})
            QCOMPARE(images.pixmap(1400, size).size(), QSize(size, size));

        const QString broken = dir.filePath(QStringLiteral("broken.svg"));
        QFile brokenFile(broken);
        QVERIFY(brokenFile.open(QIODevice::WriteOnly));
        // The markup stops inside a tag. The file exists and opens, so this covers a failure to
        // parse, not a failure to find the file.
        brokenFile.write("<svg xmlns='http://www.w3.org/2000/svg'><rect");
        brokenFile.close();
        QVERIFY(!images.loadIcon(1401, broken));
        QVERIFY(!images.contains(1401));
    }

    // The icons are drawn from one parse of each picture, exactly as the picture draws itself,
    // and each size is drawn once.
    void iconsDrawThePictureOnceForEverySize_data() {
        QTest::addColumn<int>("size");
        // The enumerators are cast because the column is declared as int, and QFETCH needs exactly
        // the declared type.
        QTest::newRow("small") << int(ImageManager::Small);
        QTest::newRow("large") << int(ImageManager::Large);
        QTest::newRow("huge") << int(ImageManager::Huge);
    }
    void iconsDrawThePictureOnceForEverySize() {
        QFETCH(int, size);
        ImageManager images;
        const QString path = kit::PicturePath(QStringLiteral("1405.svg"));
        QVERIFY(images.loadIcon(1405, path));
        // A second id for the same file, used below to show that the drawing is shared by picture
        // and not kept for each id.
        QVERIFY(images.loadIcon(4011, path));
        const QPixmap drawn = images.pixmap(1405, size);
        // QImage equality also depends on the pixel format, so both sides are brought to one
        // format before they are compared.
        QCOMPARE(drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 kit::PicturePixmap(QStringLiteral("1405.svg"), QSize(size, size))
                     .toImage()
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        // Equal cache keys mean the same pixmap data, not just equal pixels, so a second drawing
        // with an identical result would fail here.
        QCOMPARE(images.pixmap(1405, size).cacheKey(), drawn.cacheKey());
        QCOMPARE(images.pixmap(4011, size).cacheKey(), drawn.cacheKey());
        const QImage disabled = images.icon(1405)
                                    .pixmap(size, QIcon::Disabled)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(disabled.size(), QSize(size, size));
        // The disabled picture keeps its size but must look different, or a disabled button could
        // not be told from an enabled one.
        QVERIFY(disabled != drawn.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
};

QTEST_MAIN(TestCommandBars)
#include "tst_commandbars.moc"
