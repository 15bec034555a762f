#pragma once

#include "kit/CommandBar.h"
#include "platform/Services.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QLineEdit;
class ToolTree;
class QPushButton;
class QTimer;
class SidePanel;
struct RunState;
class StatusPanes;
class TileBoard;

namespace kit {
class ClientArea;
class CommandBarControl;
class CommandBars;
class ImageManager;
class RibbonBar;
class RibbonTab;
class StatusBarPane;
class TrayIcon;
} // namespace kit

namespace ToolCatalogue {
struct Tool;
}

// The launcher's one main window: ribbon with the tools and the HELP menu, the board and side
// panel in the client area, the status bar and the tray icon. Closing it, by any route, stores
// its settings and ends the program.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    // services and run must outlive the window.
    MDIForm1(const platform::Services& services, RunState& run, QWidget* parent = nullptr);
    ~MDIForm1() override;

    // Life cycle (MDIForm1.cpp)
    // Loads the window on the first call, then shows it maximised. False when the load ended
    // the program (no string table), and then the window stays hidden.
    bool Show();
    void Form_Load();
    bool IsLoaded() const { return loaded; }
    // The language change: the dialog, the new texts, the help file; then the window closes.
    void SelezionaLingua();
    void Command1_Click();
    // Downloads the news and shows it in the side panel's news box (Board.cpp).
    void ScaricaNews();

    // Ribbon (Ribbon.cpp, HelpMenu.cpp)
    void CreateRibbon();
    kit::RibbonTab* CreateRibbonHome(kit::RibbonBar* RibbonBar, int TabIndex);
    void CreateControHelp(kit::RibbonBar* RibbonBar);
    // Before a ribbon control is drawn: a tool button is checked when its tile was the last
    // one entered.
    void CommandBars_Update(kit::CommandBarControl* control);

    // Commands (CommandDispatch.cpp)
    void CommandBars_Execute(kit::CommandBarControl* control);
    // Starts the program F from its own folder; a missing file or a failed start is reported
    // with a message naming the path. True when the program started.
    bool Shell2(const QString& F);
    // The balloon that follows a tool start.
    void AttivaTry();

    // Status bar (StatusPanes.cpp)
    void CreateStatusBar();
    void StatusBar_PaneClick(kit::StatusBarPane* pane);

    // Tray (Tray.cpp)
    void SetSistemTrayInfo(kit::TrayIcon* t, const QString& Titolo, const QString& Descrizione,
                           int TimeOut, int IconStyle);
    void SetResetTryIcon(kit::TrayIcon* t);
    void ResetPop(kit::CommandBars* bars);
    void Command2_Click();
    // button: 1 left, 2 right, 4 middle.
    void TrayIcon1_MouseUp(int button);

    // Update (MainWindowUpdateStatus.cpp): each tick of TimerUpdate calls the update hook.
    void TimerUpdate_Timer();

    // The tool tree is filled only by CreateTreview, which nothing calls.
    void CreateTreview();

    // What the update status wires up; each hook does nothing while empty.
    struct UpdateHooks {
        std::function<void()> onUpdateTick;            // every tick of TimerUpdate
        std::function<void()> onStartUpdater;          // click on the version pane
        std::function<void()> onShowUpdateInformation; // warning pane
        // The help and web command dispatcher, given a command name; the HELP update item sends
        // "INFO".
        std::function<void(QString&)> onHelpCommand;
        std::function<QString()> versionInfoText; // the version pane's text when built
    };
    void setUpdateHooks(UpdateHooks wired) { hooks = std::move(wired); }
    // Shows the language dialog modally; the real dialog unless replaced.
    using LanguageDialog = std::function<void(const platform::Services&, RunState&, QWidget*)>;
    void setLanguageDialog(LanguageDialog dialog) { languageDialog = std::move(dialog); }
    // The tile the pointer entered last, as the board reports it.
    void setHoverCommandId(qint16 id) { HoverCommandId = id; }

    // The window's controls, for reading.
    StatusPanes& statusPanes() const { return *panes; }
    kit::CommandBars* commandBars() const { return CommandBars; }
    kit::ClientArea* clientArea() const { return ClientArea; }
    kit::TrayIcon* trayIcon() const { return TrayIcon1; }
    QLineEdit* infoText() const { return TxtInfo; }
    QTimer* updateTimer() const { return TimerUpdate; }
    TileBoard* board() const { return picClient; }
    SidePanel* sidePanel() const { return PictureSide; }
    // The hidden tool tree, made when first asked for: a start never shows or fills it.
    ToolTree* toolTree();
    bool inTray() const { return InTray; }
    qint16 hoverCommandId() const { return HoverCommandId; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    kit::CommandBars* CommandBars;
    kit::ImageManager* ImageManager1;
    kit::ClientArea* ClientArea;
    kit::TrayIcon* TrayIcon1;
    // The information text hosted in the status bar's first pane.
    QLineEdit* TxtInfo;
    // Ticks every second from the load on.
    QTimer* TimerUpdate;
    QPushButton* Command1;
    QPushButton* Command2;
    // The board and the side panel, children of ClientArea; built by CreateBoard and
    // CreateSidePanel.
    TileBoard* picClient = nullptr;
    SidePanel* PictureSide = nullptr;
    // Hidden.
    ToolTree* TreeView = nullptr;
    // True while the window is hidden in the tray.
    bool InTray = false;
    // The command id of the tile the pointer entered last; 0 before the first.
    qint16 HoverCommandId = 0;

    UpdateHooks hooks;
    LanguageDialog languageDialog;

    // The board, the side panel and the visual style (Board.cpp).
    void CreateBoard();
    void CreateSidePanel();
    void LoadVisualStyle();
    void SetSidePanelTexts();
    void CommandBars_Resize();

    void Form_QueryUnload();
    kit::RibbonBar* GetRibbonBar() const;
    void LoadIcons();
    void StartTool(const ToolCatalogue::Tool& tool);
    void ChooseLanguageCode(const QString& code);
    void OpenHelpFile(const QString& path);
    void ReportMissingHelpFile();
    void OpenWebAddress(const QString& address);

    const platform::Services& services;
    RunState& run;
    bool loaded = false;
    bool loadFailed = false;
    QPointer<kit::CommandBar> trayPopup;
    std::unique_ptr<StatusPanes> panes;
};
