/*
 * Builds the status bar and carries out the update status's requests on it. Create must run first:
 * until then the pane pointers are null and writes to the panes are skipped, and the same holds
 * for the menu item until setUpdateItem. A found update turns the version pane into a button and
 * enables the menu item. The timer and the window are reached through references given at
 * construction.
 */
#include "StatusPanes.h"

#include "CommandId.h"
#include "kit/CommandBarControl.h"
#include "kit/StatusBar.h"
#include "kit/StatusBarPane.h"

#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace {

// The standard keyboard indicators.
constexpr PaneId IndicatorPanes[] = {PaneId::CapsLock, PaneId::NumLock, PaneId::ScrollLock};

} // namespace

StatusPanes::StatusPanes(QWidget& window, QTimer& updateTimer)
    : window(window), updateTimer(updateTimer), requests(new QObject(&window)) {}

StatusPanes::~StatusPanes() {
    // When the window was destroyed first, it has already deleted this child, so the QPointer is
    // null and the delete does nothing.
    delete requests;
}

void StatusPanes::Create(kit::StatusBar* bar, QLineEdit* TxtInfo, const QString& versionText,
                         const QString& language) {
    StatusBar = bar;
    StatusBar->setVisible(true);
    StatusBar->setToolTipStyle(1);
    StatusBar->options().set(QStringLiteral("ShowToolTips"), 1);
    StatusBar->options().set(QStringLiteral("MinHeight"), 24);

    PaneInformazioni = StatusBar->addPane(PaneNumber(PaneId::Information));
    PaneInformazioni->setHostedWidget(TxtInfo);
    PaneInformazioni->setWidth(700);
    TxtInfo->setText(QString());

    PaneInformazioniVersione = StatusBar->addPane(PaneNumber(PaneId::Version));
    PaneInformazioniVersione->setText(versionText);
    PaneInformazioniVersione->setBold(true);
    // Plain text until showUpdateOnVersionPane turns it into a button.
    PaneInformazioniVersione->setButton(false);
    PaneInformazioniVersione->setWidth(0);

    PaneInformazioniVersioneWarning = StatusBar->addPane(PaneNumber(PaneId::VersionWarning));
    PaneInformazioniVersioneWarning->setWidth(0);
    PaneInformazioniVersioneWarning->setText(QString());

    PaneLanguage = StatusBar->addPane(PaneNumber(PaneId::Language));
    PaneLanguage->setButton(true);
    PaneLanguage->setIconId(CommandNumber(CommandId::SelezionaLingua));
    PaneLanguage->setText(language);

    for (PaneId id : IndicatorPanes)
        StatusBar->addPane(PaneNumber(id));

    StatusBar->options().set(QStringLiteral("PaneSpacing"), 4);
    StatusBar->setToolTipStyle(5);

    // Read after the last addPane, so the loop covers the indicators too. On a bar that starts
    // empty there are 4 + 3 = 7 panes and the loop greys 1 to 6; the information pane at 0 keeps
    // its colour.
    const int last = StatusBar->paneCount() - 1;
    for (int i = 1; i <= last; ++i)
        StatusBar->pane(i)->setTextColor(QColor(128, 128, 128));
}

void StatusPanes::setFirstPaneText(const QString& text) {
    if (StatusBar && StatusBar->paneCount() > 0)
        StatusBar->pane(0)->setText(text);
}

void StatusPanes::showUpdateOnVersionPane(int iconId, const QString& tooltip) {
    if (!PaneInformazioniVersione)
        return;
    PaneInformazioniVersione->setIconId(iconId);
    PaneInformazioniVersione->setToolTip(tooltip);
    PaneInformazioniVersione->setButton(true);
}

void StatusPanes::offerUpdateItem(const QString& tooltip) {
    if (!CercaAggiornamenti)
        return;
    CercaAggiornamenti->setToolTipText(tooltip);
    CercaAggiornamenti->setEnabled(true);
}

void StatusPanes::setUpdateWarningText(const QString& text) {
    if (PaneInformazioniVersioneWarning)
        PaneInformazioniVersioneWarning->setText(text);
}

void StatusPanes::stopUpdateTimer() {
    updateTimer.stop();
}

void StatusPanes::closeLauncher() {
    // Goes through the window's closeEvent, as a close by the user does.
    window.close();
}
