/*
 * Runs the main window from construction to closing. The constructor creates the widgets and
 * connections; Show then triggers Form_Load once, which loads the language before it builds
 * whatever takes texts from the string table. The flags loaded and loadFailed record the outcome,
 * so a later Show neither builds twice nor tries again. Closing stores the position, path and
 * language in one write.
 */
#include "MDIForm1.h"

#include "CommandId.h"
#include "StatusPanes.h"
#include "ToolCatalogue.h"
#include "ToolTree.h"
#include "core/ModulePUB.h"
#include "core/RunState.h"
#include "core/Twips.h"
#include "kit/ClientArea.h"
#include "kit/CommandBarControl.h"
#include "kit/CommandBars.h"
#include "kit/ImageManager.h"
#include "kit/Pictures.h"
#include "kit/PopupMenuPresenter.h"
#include "kit/RibbonBar.h"
#include "kit/RibbonView.h"
#include "kit/StatusBar.h"
#include "kit/StatusBarView.h"
#include "kit/TrayIcon.h"
#include "kit/TrayIconView.h"
#include "localisation/FRM_Language.h"
#include "localisation/HelpFile.h"
#include "localisation/Module_Language.h"
#include "localisation/TranslateForm.h"
#include "mainwindow/MainWindowUpdateStatus.h"
#include "mainwindow/WindowDesign.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {

// The window's position is stored in twips, as the collection's programs have always done.
QString Twips(int pixels, int dotsPerInch) {
    // A twip is 1/1440 inch, so at 96 dots per inch a pixel is 15 twips and 100 pixels are stored
    // as "1500".
    return QString::number(core::PixelsToTwips(pixels, dotsPerInch));
}

} // namespace

// ClientArea is built from CommandBars, so the class must declare CommandBars first: members are
// initialised in the order of their declaration, not of this list.
MDIForm1::MDIForm1(const platform::Services& services, RunState& run, QWidget* parent)
    : QMainWindow(parent), CommandBars(new kit::CommandBars(this)),
      ImageManager1(new kit::ImageManager(this)), ClientArea(new kit::ClientArea(CommandBars)),
      TrayIcon1(new kit::TrayIcon(this)), TxtInfo(new QLineEdit(this)),
      TimerUpdate(new QTimer(this)),
      Command1(new QPushButton(QStringLiteral("Seleziona lingua"), this)),
      Command2(new QPushButton(QStringLiteral("Minimizza tray"), this)),
      languageDialog([](const platform::Services& s, RunState& r, QWidget* owner) {
          ShowLanguageDialog(s, r, owner);
      }),
      services(services), run(run) {
    // The icons have to be loaded before the next line, which takes the window icon from id 0.
    LoadIcons();
    setWindowIcon(ImageManager1->icon(0));
    // The design client area is the window's normal size, where no window manager maximises it
    // and when the user restores it; its place is left to the windowing system.
    const QScreen* display = screen();
    resize(WindowDesign::NormalClientSize(logicalDpiX(), logicalDpiY(),
                                          display ? display->availableSize() : QSize()));

    // Owned by the window until the status bar's first pane takes it in; hidden until then.
    TxtInfo->hide();
    TxtInfo->setFrame(false);
    TxtInfo->setReadOnly(true);
    Command1->hide();
    Command2->hide();
    connect(Command1, &QPushButton::clicked, this, &MDIForm1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &MDIForm1::Command2_Click);

    setMenuWidget(new kit::RibbonView(CommandBars, this));
    setCentralWidget(ClientArea);
    setStatusBar(new kit::StatusBarView(CommandBars->statusBar(), ImageManager1, this));
    new kit::PopupMenuPresenter(CommandBars, this);
    new kit::TrayIconView(TrayIcon1, windowIcon(), this);

    connect(CommandBars, &kit::CommandBars::execute, this, &MDIForm1::CommandBars_Execute);
    connect(CommandBars, &kit::CommandBars::update, this, &MDIForm1::CommandBars_Update);
    connect(CommandBars->statusBar(), &kit::StatusBar::paneClick, this,
            &MDIForm1::StatusBar_PaneClick);
    connect(TrayIcon1, &kit::TrayIcon::mouseUp, this, &MDIForm1::TrayIcon1_MouseUp);

    // The status bar and the HELP menu are built later, in Form_Load, and both rely on this
    // object.
    panes = std::make_unique<StatusPanes>(*this, *TimerUpdate);
    // Just the interval is set here; the timer starts in Form_Load once a language has been
    // loaded.
    TimerUpdate->setInterval(1000);
    connect(TimerUpdate, &QTimer::timeout, this, &MDIForm1::TimerUpdate_Timer);

    CreateBoard();
    CreateSidePanel();
    ConnectUpdateStatus(*this, services, run);
}

MDIForm1::~MDIForm1() = default;

void MDIForm1::CreateTreview() {
    toolTree()->CreateTreview();
}

// The tree is created at first use and belongs to the window. Choosing an entry executes the
// command bar control with the same id; an id without a control is ignored.
ToolTree* MDIForm1::toolTree() {
    if (!TreeView)
        TreeView = new ToolTree(
            [this](qint32 id) {
                if (kit::CommandBarControl* control = CommandBars->findControl(id))
                    control->execute();
            },
            this);
    return TreeView;
}

void MDIForm1::LoadIcons() {
    // A picture file is named after its id: 4011 loads "4011.svg", which serves both the language
    // command and the language pane.
    const auto load = [this](qint32 id, const QString& name) {
        ImageManager1->loadIcon(id, kit::PicturePath(name + QStringLiteral(".svg")));
    };
    for (const ToolCatalogue::Tool& tool : ToolCatalogue::Tools())
        load(tool.commandId, QString::number(tool.commandId));
    load(CommandNumber(CommandId::SelezionaLingua),
         QString::number(CommandNumber(CommandId::SelezionaLingua)));
    load(2, QStringLiteral("2"));
    // Id 0 names no control: it holds the application's own icon.
    load(0, QStringLiteral("benchlight"));
}

// Without a version hook the version text is empty.
void MDIForm1::CreateStatusBar() {
    panes->Create(CommandBars->statusBar(), TxtInfo,
                  hooks.versionInfoText ? hooks.versionInfoText() : QString(), run.CurrentLanguage);
}

// Returns false, and shows nothing, when the language could not be loaded. A repeated call on a
// loaded window skips the loading and maximises it again.
bool MDIForm1::Show() {
    if (!loaded && !loadFailed)
        Form_Load();
    if (loadFailed)
        return false;
    showMaximized();
    return true;
}

void MDIForm1::Form_Load() {
    if (loaded || loadFailed)
        return;
    using namespace Module_Language;
    run.CurrentLanguage = ModulePUB::GetSetting(services, QStringLiteral("language"), QString());
    // The settings lost the code the start-up stored: ask for it, then build the window in
    // that language instead of closing it under the user.
    if (run.CurrentLanguage.isEmpty() && languageDialog)
        languageDialog(services, run, this);
    // Without its texts the window is not built: the timer stays stopped, and Show returns false
    // from then on.
    if (!LoadLanguage(services, run.CurrentLanguage, 3)) {
        loadFailed = true;
        return;
    }
    loaded = true;
    TimerUpdate->start();
    TranslateForm(this, run, true);
    // Set after TranslateForm, which may have given the window a title from its tag.
    setWindowTitle(services.appTitle);
    // The ribbon comes after LoadLanguage, because captions such as those of the HELP menu are
    // read from the string table while it is built.
    CreateRibbon();
    CreateStatusBar();
    TrayIcon1->setText(services.appTitle);
    LoadVisualStyle();
    // This comes last because it also lays the board out again, now that the ribbon and the status
    // bar take their share of the window.
    SetSidePanelTexts();
}

// The event is accepted in any case, so nothing here can keep the window open; the settings are
// written first.
void MDIForm1::closeEvent(QCloseEvent* event) {
    Form_QueryUnload();
    event->accept();
}

void MDIForm1::Form_QueryUnload() {
    // One write for all of them, in the order they are stored.
    QList<platform::SettingsValue> values;
    // A minimised window has no useful position, so the four values are left out and those stored
    // earlier stay. Path and language are written either way.
    if (!isMinimized()) {
        const QRect frame = frameGeometry();
        values = {{QStringLiteral("MainLeft"), Twips(frame.x(), logicalDpiX())},
                  {QStringLiteral("MainTop"), Twips(frame.y(), logicalDpiY())},
                  {QStringLiteral("MainWidth"), Twips(frame.width(), logicalDpiX())},
                  {QStringLiteral("MainHeight"), Twips(frame.height(), logicalDpiY())}};
    }
    values.append(
        {QStringLiteral("Path"), services.launcherFolder + QStringLiteral("/Benchlight.exe")});
    values.append({QStringLiteral("Language"), run.CurrentLanguage});
    ModulePUB::SaveSettings(services, values);
}

void MDIForm1::SelezionaLingua() {
    using namespace Module_Language;
    // The dialog returns nothing; the language is read from run afterwards, so a dialog that
    // changes nothing leaves the current one in force.
    if (languageDialog)
        languageDialog(services, run, this);
    // The controls are translated again if the table loads. The help file is set and the window
    // closed in either case, and closing stores the language held in run.
    if (LoadLanguage(services, run.CurrentLanguage, 3))
        TranslateForm(this, run, true);
    SetHelpFile(services, run, run.CurrentLanguage, QString(), QString());
    close();
}

void MDIForm1::Command1_Click() {
    SelezionaLingua();
}
