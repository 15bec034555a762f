/*
 * Moves the window into the tray and back, and shows the icon's balloon and menu. InTray is the
 * shared state: SetResetTryIcon flips it, and the mouse handler passes it to TrayRules to choose
 * between restoring, opening the menu and doing nothing.
 */
#include "MDIForm1.h"

#include "CommandId.h"
#include "TrayRules.h"
#include "kit/CommandBars.h"
#include "kit/TrayIcon.h"
#include "localisation/Module_Language.h"

void MDIForm1::SetSistemTrayInfo(kit::TrayIcon* t, const QString& Titolo,
                                 const QString& Descrizione, int TimeOut, int IconStyle) {
    if (!t)
        return;
    const QString title = Titolo.isEmpty() ? services.appTitle : Titolo;
    t->showBalloonTip(TrayRules::BalloonTimeOut(TimeOut), title, Descrizione, IconStyle);
}

// Without an icon InTray stays as it was, so it changes only along with a call that moves the
// window.
void MDIForm1::SetResetTryIcon(kit::TrayIcon* t) {
    if (!t)
        return;
    if (!InTray) {
        t->minimizeToTray(this);
        InTray = true;
    } else {
        t->maximizeFromTray(this);
        InTray = false;
    }
}

void MDIForm1::ResetPop(kit::CommandBars* bars) {
    if (!bars)
        return;
    // One tray menu at a time: the one of the last click goes.
    if (trayPopup)
        bars->remove(trayPopup);
    // Replaces the pointer to the bar just removed, so that the next call does not remove it
    // twice.
    trayPopup = bars->add(QStringLiteral("Popup"), kit::BarPosition::Popup);
    trayPopup->controls()->add(kit::ControlType::Button, CommandNumber(CommandId::TrayRestore),
                               services.appTitle);
    trayPopup->controls()
        ->add(kit::ControlType::Button, CommandNumber(CommandId::TrayExit),
              Module_Language::GetText(1030, QString()))
        ->setBeginGroup(true);
    trayPopup->showPopup();
}

void MDIForm1::Command2_Click() {
    SetResetTryIcon(TrayIcon1);
}

void MDIForm1::TrayIcon1_MouseUp(int button) {
    switch (TrayRules::TrayMouseUpAction(button, InTray)) {
    case TrayRules::MouseUpAction::Restore:
        // Restore is answered only while InTray is true, so this toggle takes the maximising
        // branch.
        SetResetTryIcon(TrayIcon1);
        break;
    case TrayRules::MouseUpAction::Popup:
        ResetPop(CommandBars);
        break;
    case TrayRules::MouseUpAction::None:
        break;
    }
}
