#pragma once

#include "kit/CommandBar.h"
#include "platform/Services.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <functional>

class QLineEdit;
class ToolTree;
class QPushButton;
class QTimer;
class SidePanel;
class TileBoard;

namespace kit {
class ClientArea;
class CommandBarControl;
class CommandBars;
class ImageManager;
class RibbonBar;
class RibbonTab;
class StatusBar;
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
    // services must outlive the window.
    explicit MDIForm1(const platform::Services& services, QWidget* parent = nullptr);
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

    // Published to the board, the side panel, the visual style and the update status.
    kit::CommandBars* CommandBars;
    kit::ImageManager* ImageManager1;
    kit::ClientArea* ClientArea;
    kit::TrayIcon* TrayIcon1;
    kit::StatusBar* StatusBar = nullptr;
    kit::StatusBarPane* PaneInformazioni = nullptr;
    kit::StatusBarPane* PaneInformazioniVersione = nullptr;
    kit::StatusBarPane* PaneInformazioniVersioneWarning = nullptr;
    kit::StatusBarPane* PaneLanguage = nullptr;
    // The HELP menu's update item (1389); unavailable until the update check finds an update.
    kit::CommandBarControl* CercaAggiornamenti = nullptr;
    // The information text hosted in the status bar's first pane.
    QLineEdit* TxtInfo;
    // Ticks every second from the load on; each tick calls onUpdateTick.
    QTimer* TimerUpdate;
    QPushButton* Command1;
    QPushButton* Command2;
    // The board and the side panel, children of ClientArea; built by CreateBoard and
    // CreateSidePanel.
    TileBoard* picClient = nullptr;
    SidePanel* PictureSide = nullptr;
    // The tool tree: hidden, and filled only by CreateTreview, which nothing calls.
    ToolTree* TreeView;
    void CreateTreview();
    // True while the window is hidden in the tray.
    bool InTray = false;
    // The command id of the tile the pointer entered last; 0 before the first.
    qint16 HoverCommandId = 0;

    // Hooks the update status wires up; each does nothing while empty.
    std::function<void()> onUpdateTick;            // every tick of TimerUpdate
    std::function<void()> onStartUpdater;          // click on the version pane (12)
    std::function<void()> onShowUpdateInformation; // warning pane (4)
    // The help and web command dispatcher, given a command name; HELP item 1389 sends "INFO".
    std::function<void(QString&)> onHelpCommand;
    std::function<QString()> versionInfoText; // the version pane's text when it is built
    // Shows the language dialog modally; tests replace it.
    std::function<void(const platform::Services&, QWidget*)> languageDialog;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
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
    bool loaded = false;
    bool loadFailed = false;
    QPointer<kit::CommandBar> trayPopup;
};
