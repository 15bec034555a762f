#include "PopupMenuPresenter.h"

#include "CommandBars.h"
#include "PopupMenu.h"

#include <QCursor>
#include <QMenu>

namespace kit {

PopupMenuPresenter::PopupMenuPresenter(CommandBars* bars, QWidget* owner)
    : QObject(owner), commandBars(bars), ownerWidget(owner) {
    connect(bars, &CommandBars::popupRequested, this, &PopupMenuPresenter::show);
}

void PopupMenuPresenter::show(CommandBar* bar) {
    QMenu* menu = BuildPopupMenu(bar, ownerWidget);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu takes the style's colours itself; the window it belongs to carries no sheet.
    menu->setStyleSheet(commandBars->styleSheet());
    menu->popup(QCursor::pos());
}

} // namespace kit
