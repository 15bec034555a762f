#include "MDIForm1.h"

#include "kit/CommandBars.h"
#include "kit/StatusBar.h"
#include "localisation/Module_Language.h"

#include <QLineEdit>

namespace {

// The standard keyboard indicators: Caps Lock, Num Lock, Scroll Lock.
constexpr qint32 IndicatorPanes[] = {59137, 59138, 59139};

} // namespace

void MDIForm1::CreateStatusBar() {
    StatusBar = CommandBars->statusBar();
    StatusBar->setVisible(true);
    StatusBar->setToolTipStyle(1);
    StatusBar->options().set(QStringLiteral("ShowToolTips"), 1);
    StatusBar->options().set(QStringLiteral("MinHeight"), 24);

    PaneInformazioni = StatusBar->addPane(1);
    PaneInformazioni->setHostedWidget(TxtInfo);
    PaneInformazioni->setWidth(700);
    TxtInfo->setText(QString());

    PaneInformazioniVersione = StatusBar->addPane(12);
    PaneInformazioniVersione->setText(versionInfoText ? versionInfoText() : QString());
    PaneInformazioniVersione->setBold(true);
    PaneInformazioniVersione->setButton(false);
    PaneInformazioniVersione->setWidth(0);

    PaneInformazioniVersioneWarning = StatusBar->addPane(4);
    PaneInformazioniVersioneWarning->setWidth(0);
    PaneInformazioniVersioneWarning->setText(QString());

    PaneLanguage = StatusBar->addPane(4011);
    PaneLanguage->setButton(true);
    PaneLanguage->setIconId(4011);
    PaneLanguage->setText(Module_Language::CurrentLanguage);

    for (qint32 id : IndicatorPanes)
        StatusBar->addPane(id);

    StatusBar->options().set(QStringLiteral("PaneSpacing"), 4);
    StatusBar->setToolTipStyle(5);

    const int last = StatusBar->paneCount() - 1;
    for (int i = 1; i <= last; ++i)
        StatusBar->pane(i)->setTextColor(QColor(128, 128, 128));
}

void MDIForm1::StatusBar_PaneClick(kit::StatusBarPane* pane) {
    if (!pane)
        return;
    switch (pane->id()) {
    case 12:
        if (onStartUpdater)
            onStartUpdater();
        break;
    case 4:
        if (onShowUpdateInformation)
            onShowUpdateInformation();
        break;
    case 4011:
        SelezionaLingua();
        break;
    default:
        break;
    }
}
