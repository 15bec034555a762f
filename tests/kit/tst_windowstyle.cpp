/*
 * Builds a small main window with a ribbon, a status bar and two plain labels, gives it a style
 * library written to a temporary folder, and checks which parts take the colours. The library goes
 * to CommandBars, and the views made from it must follow: ribbon tab row, status bar, hosted box,
 * tooltips and popup menus. Colours are read back from grabbed pixels and palettes. init builds
 * everything afresh for each test and data row, and cleanup takes the window down before the bars
 * it shows.
 */
#include "TestFiles.h"
#include "kit/CommandBar.h"
#include "kit/CommandBars.h"
#include "kit/ControlList.h"
#include "kit/PopupMenuPresenter.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonButton.h"
#include "kit/RibbonView.h"
#include "kit/StatusBar.h"
#include "kit/StatusBarPane.h"
#include "kit/StatusBarView.h"
#include "kit/StatusPaneWidget.h"
#include "kit/WindowStyleView.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <memory>

using namespace kit;

namespace {

// A style library in the form of the shipped ones, with plain colours a grab can tell apart.
const QByteArray Library =
    "QStatusBar { background: @StatusBar; }\n"
    "QStatusBar QLabel, QStatusBar QLineEdit { color: @StatusText; background: transparent; }\n"
    "QToolTip { background: @Ribbon; color: @Text; border: 1px solid @Separator; padding: 2px; }\n"
    "QMenu { background: @Ribbon; color: @Text; border: 1px solid @Separator; }\n";
// The colours lie far apart, so a pixel taken from the wrong part cannot pass for the right one.
const QByteArray Colours = "[Colours]\n"
                           "Ribbon=#F4E04D\n"
                           "Text=#101010\n"
                           "Separator=#7B2CBF\n"
                           "StatusBar=#3C8D2F\n"
                           "StatusText=#FAFAFA\n";
// Sets the status bar's colour alone, so a change to this variant is seen in the bar's background.
const QByteArray OtherColours = "[Colours]\nStatusBar=#1D4E89\n";

const QColor RibbonColour(0xF4E04D);
const QColor SeparatorColour(0x7B2CBF);

// Finds the tooltip Qt is showing by the object name Qt gives its tip label, as QToolTip has no
// call that returns the widget. Gives null when no tip is visible.
QWidget* ShownToolTip() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible())
            return top;
    return nullptr;
}

} // namespace

// The window carries no style sheet: the style library's colours reach the status bar, the
// tooltips of the window's styled parts and the menus the window shows, and nothing else.
class TestWindowStyle : public QObject {
    Q_OBJECT

    QTemporaryDir folder;
    std::unique_ptr<CommandBars> bars;
    // Declared after the bars, so it is also destroyed before them if cleanup has not run.
    std::unique_ptr<QMainWindow> window;
    // The plain pointers below refer to widgets that live in the window. They are stale once
    // cleanup has run and are set again by init.
    RibbonView* ribbonView = nullptr;
    StatusBarView* statusView = nullptr;
    StatusPaneWidget* statusPane = nullptr;
    QLabel* statusLabel = nullptr;
    QLineEdit* hostedBox = nullptr;
    QLabel* styledPart = nullptr;
    QLabel* plainPart = nullptr;

    QString library() const { return folder.filePath(QStringLiteral("Test.dll")); }

    // Loads the library with the named ini file and hands it to the bars. If loading fails the
    // bars keep the style they had and the result is false.
    bool useStyle(const QString& iniName) {
        std::optional<StyleLibrary> style = StyleLibrary::load(library(), iniName);
        if (style)
            bars->setStyleLibrary(std::move(*style));
        // Moving the library out leaves the optional engaged, so this still tells whether the load
        // worked.
        return style.has_value();
    }

private Q_SLOTS:
    void init() {
        QVERIFY(TestFiles::WriteFile(library(), Library));
        QVERIFY(TestFiles::WriteFile(folder.filePath(QStringLiteral("TestPlain.ini")), Colours));
        QVERIFY(
            TestFiles::WriteFile(folder.filePath(QStringLiteral("TestOther.ini")), OtherColours));

        bars = std::make_unique<CommandBars>();
        bars->statusBar()->setVisible(true);
        StatusBarPane* pane = bars->statusBar()->addPane(1);
        pane->setText(QStringLiteral("Ready"));
        // A grey of the pane's own, which the style must override and which must come back once
        // the sheet is gone.
        pane->setTextColor(QColor(128, 128, 128));
        hostedBox = new QLineEdit(QStringLiteral("Information"));
        bars->statusBar()->addPane(2)->setHostedWidget(hostedBox);
        RibbonBar* ribbon = bars->addRibbonBar(QStringLiteral("R"));
        ribbon->insertTab(1, QStringLiteral("Home"))
            ->addGroup("G", 1)
            ->add(ControlType::Button, 1400, QStringLiteral("Tool"))
            ->setToolTipText(QStringLiteral("Starts the tool"));

        window = std::make_unique<QMainWindow>();
        ribbonView = new RibbonView(bars.get(), window.get());
        window->setMenuWidget(ribbonView);
        statusView = new StatusBarView(bars->statusBar(), nullptr, window.get());
        window->setStatusBar(statusView);
        auto* client = new QWidget;
        styledPart = new QLabel(QStringLiteral("News"), client);
        plainPart = new QLabel(QStringLiteral("Tile"), client);
        plainPart->move(0, 40);
        window->setCentralWidget(client);
        // The presenter and the style view are held by no member; they are given the window as
        // their parent, which deletes them with it.
        new PopupMenuPresenter(bars.get(), window.get());
        // Only the status bar view and the News label are named as styled parts. The Tile label is
        // left out, to show that the sheet does not spread to its neighbours.
        new WindowStyleView(bars.get(), window.get(), {statusView, styledPart});
        // The style is set after the views are made, so it has to reach them as a change and not
        // just at construction.
        QVERIFY(useStyle(QStringLiteral("TestPlain.ini")));
        window->resize(500, 300);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The pane is looked up by the number given to addPane, whereas pane(0) in a later test
        // goes by position; both mean the Ready pane.
        statusPane = statusView->paneWidget(1);
        QVERIFY(statusPane);
        // The label is picked by its text, so the test does not depend on how the pane widget is
        // put together.
        for (QLabel* label : statusPane->findChildren<QLabel*>())
            if (label->text() == u"Ready")
                statusLabel = label;
        QVERIFY(statusLabel);
    }

    void cleanup() {
        // The views were built on pointers into the bars, so the window has to go first.
        window.reset();
        bars.reset();
    }

    void onlyTheStyledPartsAreUnderTheStyleSheetStyle() {
        // The window's own sheet must stay empty, since a sheet set there would apply to all its
        // children.
        QVERIFY(window->styleSheet().isEmpty());
        QVERIFY(!window->centralWidget()->testAttribute(Qt::WA_StyleSheet));
        QVERIFY(!plainPart->testAttribute(Qt::WA_StyleSheet));
        // The ribbon's buttons are drawn by the plain style; only its tab row carries the sheet.
        QVERIFY(!ribbonView->testAttribute(Qt::WA_StyleSheet));
        QVERIFY(!ribbonView->buttonFor(1400)->testAttribute(Qt::WA_StyleSheet));
        QVERIFY(ribbonView->findChild<QWidget*>(QStringLiteral("tabRow"))
                    ->testAttribute(Qt::WA_StyleSheet));
        // Nor are the status bar and its panes; a box a pane hosts carries the sheet itself.
        QVERIFY(!statusView->testAttribute(Qt::WA_StyleSheet));
        QVERIFY(!statusPane->testAttribute(Qt::WA_StyleSheet));
        QVERIFY(!statusLabel->testAttribute(Qt::WA_StyleSheet));
        QVERIFY(hostedBox->testAttribute(Qt::WA_StyleSheet));
        QVERIFY(styledPart->testAttribute(Qt::WA_StyleSheet));
    }

    void statusBarTakesTheStyleColoursAndFollowsANewVariant() {
        QImage drawn = statusView->grab().toImage();
        // Two pixels from the left edge at half height lies on the bar's background, clear of the
        // text.
        QCOMPARE(drawn.pixelColor(2, drawn.height() / 2), QColor(0x3C8D2F));
        // The style's label colour wins over the pane's own grey, as the sheet gives it.
        QCOMPARE(statusLabel->palette().color(QPalette::WindowText), QColor(0xFAFAFA));
        // The disabled colour is set as well, otherwise a disabled label would fall back to
        // another shade.
        QCOMPARE(statusLabel->palette().color(QPalette::Disabled, QPalette::WindowText),
                 QColor(0xFAFAFA));
        // A sheet's colours enter the palette when the widget is polished, so that is forced
        // before the palette is read.
        hostedBox->ensurePolished();
        QCOMPARE(hostedBox->palette().color(QPalette::Text), QColor(0xFAFAFA));
        // A pane that changes keeps the style's colour.
        bars->statusBar()->pane(0)->setText(QStringLiteral("Busy"));
        QCOMPARE(statusLabel->text(), QStringLiteral("Busy"));
        QCOMPARE(statusLabel->palette().color(QPalette::WindowText), QColor(0xFAFAFA));

        QVERIFY(useStyle(QStringLiteral("TestOther.ini")));
        drawn = statusView->grab().toImage();
        QCOMPARE(drawn.pixelColor(2, drawn.height() / 2), QColor(0x1D4E89));

        // Without the sheet the bar and its panes take the plain look again.
        statusView->setStyleSheetLook(QString());
        drawn = statusView->grab().toImage();
        QCOMPARE(drawn.pixelColor(2, drawn.height() / 2),
                 statusView->palette().color(QPalette::Window));
        // The grey given to the pane in init returns, so the style's colour had covered it and not
        // replaced it.
        QCOMPARE(statusLabel->palette().color(QPalette::WindowText), QColor(128, 128, 128));
        QVERIFY(hostedBox->styleSheet().isEmpty());
    }

    void toolTipsTakeTheStyleColours_data() {
        QTest::addColumn<QString>("part");
        QTest::newRow("ribbon button") << QStringLiteral("ribbon");
        QTest::newRow("status bar") << QStringLiteral("status");
        QTest::newRow("styled part") << QStringLiteral("styled");
    }

    void toolTipsTakeTheStyleColours() {
        QFETCH(QString, part);
        // The branches have different widget types, so they are cast to the common base to give
        // the conditional one type.
        QWidget* widget = part == u"ribbon"   ? static_cast<QWidget*>(ribbonView->buttonFor(1400))
                          : part == u"status" ? static_cast<QWidget*>(statusPane)
                                              : styledPart;
        QVERIFY(widget);
        // As a pointer resting on the part asks for its tip.
        if (widget->toolTip().isEmpty())
            widget->setToolTip(QStringLiteral("A tip"));
        // The event is sent straight to the widget, so the test needs neither a real pointer nor
        // the tip's delay.
        QHelpEvent ask(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(widget, &ask);
        QWidget* tip = ShownToolTip();
        QVERIFY(tip);
        const QImage drawn = tip->grab().toImage();
        // Removed before the colours are compared, so that a failed check does not leave this tip
        // standing for the next row to find.
        delete tip;
        // The border is one pixel wide, so the corner shows the separator colour. One pixel
        // further in lies the padding, which shows the ribbon colour free of text.
        QCOMPARE(drawn.pixelColor(0, 0), SeparatorColour);
        QCOMPARE(drawn.pixelColor(1, drawn.height() / 2), RibbonColour);
    }

    void menusTheWindowShowsTakeTheStyleColours() {
        CommandBar* popup = bars->add(QStringLiteral("Popup"), BarPosition::Popup);
        popup->controls()->add(ControlType::Button, 1, QStringLiteral("Restore"));
        popup->showPopup();
        // The menu must be a direct child of the window, since menus deeper down are not looked
        // at.
        QMenu* menu = window->findChild<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(menu);
        const QImage drawn = menu->grab().toImage();
        menu->close();
        QCOMPARE(drawn.pixelColor(0, 0), SeparatorColour);
        // One pixel in from the right border at half height, where the entry's text does not
        // reach.
        QCOMPARE(drawn.pixelColor(drawn.width() - 2, drawn.height() / 2), RibbonColour);
    }
};

QTEST_MAIN(TestWindowStyle)
#include "tst_windowstyle.moc"
