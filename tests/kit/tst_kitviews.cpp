/*
 * Checks the widgets that draw the command bar model and turn mouse clicks back into its signals.
 * A test fills a CommandBars or StatusBar, puts a RibbonView, StatusBarView or ClientArea on it,
 * clicks or grabs the widgets, and then looks for the effect on the model. Views follow their
 * model through a rebuild that may still be pending, so most tests call rebuild() themselves
 * before asking for a widget by its control or pane id. The model is declared before its view and
 * so outlives it.
 */
#include "kit/ClientArea.h"
#include "kit/CommandBars.h"
#include "kit/PopupMenu.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonButton.h"
#include "kit/RibbonView.h"
#include "kit/StatusBar.h"
#include "kit/StatusBarView.h"
#include "kit/StatusPaneWidget.h"

#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace kit;

class TestKitViews : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ribbonButtonsExecuteTheirControl() {
        CommandBars bars;
        RibbonBar* ribbon = bars.addRibbonBar(QStringLiteral("R"));
        RibbonGroup* group = ribbon->insertTab(1, QStringLiteral("Home"))->addGroup("G", 1);
        group->add(ControlType::Button, 1400, QStringLiteral("Tool"));
        CommandBarControl* off = group->add(ControlType::Button, 1401, QStringLiteral("Off"));
        off->setEnabled(false);
        RibbonView view(&bars);
        view.rebuild();
        QSignalSpy executed(&bars, &CommandBars::execute);

        QVERIFY(view.buttonFor(1400));
        QTest::mouseClick(view.buttonFor(1400), Qt::LeftButton);
        // The control is disabled, so this click must do nothing; two clicks and one signal show
        // it.
        QTest::mouseClick(view.buttonFor(1401), Qt::LeftButton);
        QCOMPARE(executed.size(), 1);
        QCOMPARE(executed.at(0).at(0).value<CommandBarControl*>()->id(), 1400);
    }

    void drawingAButtonRaisesUpdateAndShowsItsState() {
        CommandBars bars;
        RibbonBar* ribbon = bars.addRibbonBar(QStringLiteral("R"));
        RibbonGroup* group = ribbon->insertTab(1, QStringLiteral("Home"))->addGroup("G", 1);
        CommandBarControl* tool = group->add(ControlType::Button, 1400, QStringLiteral("Tool"));
        RibbonView view(&bars);
        view.rebuild();
        view.resize(400, 140);
        int updates = 0;
        // Stands in for a program that sets a control's state only when asked. The change is made
        // while the button is being drawn, and the same drawing must already show it.
        connect(&bars, &CommandBars::update, this, [&](CommandBarControl* control) {
            ++updates;
            control->setChecked(true);
        });
        const QImage drawn = view.buttonFor(1400)->grab().toImage();
        // Not an exact count, because checking the control may itself lead to another drawing.
        QVERIFY(updates >= 1);
        QVERIFY(tool->checked());
        // The checked mark fills the button's background.
        QVERIFY(drawn.pixelColor(drawn.width() / 2, 3) != view.palette().color(QPalette::Window));
    }

    void toolTipsArePlainText() {
        CommandBars bars;
        RibbonBar* ribbon = bars.addRibbonBar(QStringLiteral("R"));
        RibbonGroup* group = ribbon->insertTab(1, QStringLiteral("Home"))->addGroup("G", 1);
        group->add(ControlType::Button, 1400, QString())
            ->setToolTipText(QStringLiteral("<b>x</b>"));
        RibbonView view(&bars);
        view.rebuild();
        const QString tip = view.buttonFor(1400)->toolTip();
        // Qt shows a tool tip that looks like markup as rich text, so the view must escape it for
        // the user to see the tags as typed.
        QVERIFY(tip.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    }

    void tabRowPopupButtonFillsItsMenuFromTheBar() {
        CommandBars bars;
        RibbonBar* ribbon = bars.addRibbonBar(QStringLiteral("R"));
        ribbon->insertTab(1, QStringLiteral("Home"));
        CommandBarControl* help = ribbon->controls()->add(ControlType::ButtonPopup, 4000, "&HELP");
        help->setFlags(FlagRightAlign);
        ControlList* items = help->commandBar()->controls();
        items->add(ControlType::Button, 1, QStringLiteral("One"))->setBeginGroup(true);
        items->add(ControlType::Button, 2, QStringLiteral("Two"));
        CommandBarControl* three = items->add(ControlType::Button, 3, QStringLiteral("Three"));
        three->setBeginGroup(true);
        three->setEnabled(false);
        RibbonView view(&bars);
        view.rebuild();

        QToolButton* button = view.tabRowButtonFor(4000);
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("&HELP"));
        QVERIFY(button->menu());
        // The menu takes its entries from the bar when it is about to open. Sending the signal by
        // hand fills it without a popup on the screen.
        Q_EMIT button->menu()->aboutToShow();
        const QList<QAction*> actions = button->menu()->actions();
        // Three items and one separator. The first item also begins a group, but a line above it
        // would divide nothing, so only the third gets one, at position 2.
        QCOMPARE(actions.size(), 4);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("One"));
        QCOMPARE(actions.at(1)->text(), QStringLiteral("Two"));
        QVERIFY(actions.at(2)->isSeparator());
        QVERIFY(!actions.at(3)->isEnabled());

        QSignalSpy executed(&bars, &CommandBars::execute);
        actions.at(1)->trigger();
        QCOMPARE(executed.at(0).at(0).value<CommandBarControl*>()->id(), 2);
    }

    void statusBarHostsWidgetsAndReportsClicks() {
        StatusBar bar;
        bar.setVisible(true);
        auto* box = new QLineEdit;
        StatusBarPane* info = bar.addPane(1);
        info->setHostedWidget(box);
        StatusBarPane* language = bar.addPane(4011);
        language->setText(QStringLiteral("EN"));
        StatusBarView view(&bar, nullptr);
        view.rebuild();
        view.resize(600, 24);
        view.show();
        // The hosted box has to sit inside the widget of its own pane, or it would not be placed
        // with it.
        QCOMPARE(box->parentWidget(), view.paneWidget(1));

        QSignalSpy clicked(&bar, &StatusBar::paneClick);
        QTest::mouseClick(view.paneWidget(4011), Qt::LeftButton);
        // Only the left button counts as a pane click, so this one adds nothing.
        QTest::mouseClick(view.paneWidget(4011), Qt::RightButton);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.at(0).at(0).value<StatusBarPane*>(), language);

        bar.addPane(12);
        // Rebuilding for a new pane must neither delete the hosted box nor leave it behind: it has
        // to end up in whichever widget now stands for pane 1.
        view.rebuild();
        QCOMPARE(box->parentWidget(), view.paneWidget(1));
    }

    // Views built before their window shows are laid out and drawn with their content from the
    // first frame, not first empty and then again once their pending rebuild has run.
    void aWindowShowsItsRibbonAndPanesFromTheFirstFrame() {
        CommandBars bars;
        StatusBar* status = bars.statusBar();
        status->setVisible(true);
        QWidget window;
        // Both views are made before the ribbon and the pane are added, so they have nothing to
        // show yet and must catch up later.
        auto* ribbonView = new RibbonView(&bars, &window);
        auto* statusView = new StatusBarView(status, nullptr, &window);
        RibbonBar* ribbon = bars.addRibbonBar(QStringLiteral("R"));
        ribbon->insertTab(1, QStringLiteral("Home"))
            ->addGroup("G", 1)
            ->add(ControlType::Button, 1400, QStringLiteral("Tool"));
        status->addPane(4011)->setText(QStringLiteral("EN"));
        // No event loop has run since the content was added, so the rebuild is still waiting and
        // the widgets do not exist.
        QVERIFY(!ribbonView->buttonFor(1400));
        QVERIFY(!statusView->paneWidget(4011));

        // Events are not processed between this call and the checks, so the content has to be
        // built within show() itself.
        window.show();
        QVERIFY(ribbonView->buttonFor(1400));
        QVERIFY(statusView->paneWidget(4011));
    }

    void clientAreaReportsItsRectangle() {
        CommandBars bars;
        ClientArea area(&bars);
        QSignalSpy resized(&bars, &CommandBars::resized);
        area.resize(300, 200);
        // Qt holds back the resize event of a hidden widget until it is shown, so the rectangle
        // reaches the model here and not at the resize() above.
        area.show();
        QVERIFY(resized.size() >= 1);
        QCOMPARE(bars.clientRect(), QRect(0, 0, 300, 200));
    }
};

// Supplies main() with the application object that widgets need, then runs the private slots as
// tests. The include after it is needed because the class with Q_OBJECT is declared in a source
// file and not in a header.
QTEST_MAIN(TestKitViews)
#include "tst_kitviews.moc"
