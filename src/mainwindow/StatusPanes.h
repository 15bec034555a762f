#pragma once

#include "updates/UpdateStatusView.h"

#include <QPointer>
#include <QString>

class QLineEdit;
class QTimer;
class QWidget;

namespace kit {
class CommandBarControl;
class StatusBar;
class StatusBarPane;
} // namespace kit

// The main window's status bar and its panes, which Create builds; the update status reaches
// them, the HELP menu's update item, the update timer and the window through UpdateStatusView.
// A write to a pane or item not built yet is skipped.
class StatusPanes : public UpdateStatusView {
public:
    // closeLauncher closes window; stopUpdateTimer stops updateTimer. Both must outlive this.
    StatusPanes(QWidget& window, QTimer& updateTimer);
    ~StatusPanes() override;

    // Builds the panes in their order on bar: TxtInfo hosted in the first, the version text in
    // the second, the empty warning pane, the language pane, then the keyboard indicators.
    void Create(kit::StatusBar* bar, QLineEdit* TxtInfo, const QString& versionText,
                const QString& language);
    // The HELP menu's update item, once the menu is built.
    void setUpdateItem(kit::CommandBarControl* item) { CercaAggiornamenti = item; }

    kit::StatusBar* statusBar() const { return StatusBar; }
    kit::StatusBarPane* informationPane() const { return PaneInformazioni; }
    kit::StatusBarPane* versionPane() const { return PaneInformazioniVersione; }
    kit::StatusBarPane* warningPane() const { return PaneInformazioniVersioneWarning; }
    kit::StatusBarPane* languagePane() const { return PaneLanguage; }
    kit::CommandBarControl* updateItem() const { return CercaAggiornamenti; }

    QObject* requester() override { return requests; }
    void setFirstPaneText(const QString& text) override;
    void showUpdateOnVersionPane(int iconId, const QString& tooltip) override;
    void offerUpdateItem(const QString& tooltip) override;
    void setUpdateWarningText(const QString& text) override;
    void stopUpdateTimer() override;
    void closeLauncher() override;

private:
    QWidget& window;
    QTimer& updateTimer;
    // A child of the window, so that the end of either aborts the requests.
    QPointer<QObject> requests;
    kit::StatusBar* StatusBar = nullptr;
    kit::StatusBarPane* PaneInformazioni = nullptr;
    kit::StatusBarPane* PaneInformazioniVersione = nullptr;
    kit::StatusBarPane* PaneInformazioniVersioneWarning = nullptr;
    kit::StatusBarPane* PaneLanguage = nullptr;
    // Unavailable until the update check finds an update.
    kit::CommandBarControl* CercaAggiornamenti = nullptr;
};
