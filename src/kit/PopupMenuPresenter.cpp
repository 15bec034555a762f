#include "PopupMenuPresenter.h"

#include "CommandBars.h"
#include "PopupMenu.h"

#include <QCursor>
#include <QMenu>

namespace kit {

PopupMenuPresenter::PopupMenuPresenter(CommandBars* bars, QWidget* owner)
    : QObject(owner), ownerWidget(owner) {
    connect(bars, &CommandBars::popupRequested, this, &PopupMenuPresenter::show);
}

void PopupMenuPresenter::show(CommandBar* bar) {
    QMenu* menu = BuildPopupMenu(bar, ownerWidget);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
}

} // namespace kit
