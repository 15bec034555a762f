#include "MDIForm1.h"

#include "CommandId.h"
#include "kit/CommandBars.h"
#include "kit/StatusBar.h"
#include "localisation/Module_Language.h"

#include <QLineEdit>

namespace {

// The standard keyboard indicators.
constexpr PaneId IndicatorPanes[] = {PaneId::CapsLock, PaneId::NumLock, PaneId::ScrollLock};

} // namespace

void MDIForm1::CreateStatusBar() {
    StatusBar = CommandBars->statusBar();
    StatusBar->setVisible(true);
    StatusBar->setToolTipStyle(1);
    StatusBar->options().set(QStringLiteral("ShowToolTips"), 1);
    StatusBar->options().set(QStringLiteral("MinHeight"), 24);

    PaneInformazioni = StatusBar->addPane(PaneNumber(PaneId::Information));
    PaneInformazioni->setHostedWidget(TxtInfo);
    PaneInformazioni->setWidth(700);
    TxtInfo->setText(QString());

    PaneInformazioniVersione = StatusBar->addPane(PaneNumber(PaneId::Version));
    PaneInformazioniVersione->setText(versionInfoText ? versionInfoText() : QString());
    PaneInformazioniVersione->setBold(true);
    PaneInformazioniVersione->setButton(false);
    PaneInformazioniVersione->setWidth(0);

    PaneInformazioniVersioneWarning = StatusBar->addPane(PaneNumber(PaneId::VersionWarning));
    PaneInformazioniVersioneWarning->setWidth(0);
    PaneInformazioniVersioneWarning->setText(QString());

    PaneLanguage = StatusBar->addPane(PaneNumber(PaneId::Language));
    PaneLanguage->setButton(true);
    PaneLanguage->setIconId(CommandNumber(CommandId::SelezionaLingua));
    PaneLanguage->setText(Module_Language::CurrentLanguage);

    for (PaneId id : IndicatorPanes)
        StatusBar->addPane(PaneNumber(id));

    StatusBar->options().set(QStringLiteral("PaneSpacing"), 4);
    StatusBar->setToolTipStyle(5);

    const int last = StatusBar->paneCount() - 1;
    for (int i = 1; i <= last; ++i)
        StatusBar->pane(i)->setTextColor(QColor(128, 128, 128));
}

void MDIForm1::StatusBar_PaneClick(kit::StatusBarPane* pane) {
    if (!pane)
        return;
    switch (static_cast<PaneId>(pane->id())) {
    case PaneId::Version:
        if (onStartUpdater)
            onStartUpdater();
        break;
    case PaneId::VersionWarning:
        if (onShowUpdateInformation)
            onShowUpdateInformation();
        break;
    case PaneId::Language:
        SelezionaLingua();
        break;
    default:
        break;
    }
}
