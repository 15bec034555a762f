/*
 * Turns a popup bar into a QMenu. FillPopupMenu copies the state of each visible control into an
 * action, and BuildPopupMenu calls it on a new menu, as it does in turn for nested popup bars. The
 * actions are snapshots: a later change to a control shows only after another fill.
 */
#include "PopupMenu.h"

#include "CommandBar.h"
#include "CommandBars.h"
#include "ImageManager.h"

#include <QMenu>
#include <QPointer>

namespace kit {

namespace {

// Gives an empty icon when the owner, its images or a picture for the id is missing.
QIcon SmallIcon(const CommandBarControl* control) {
    const ImageManager* icons = control->owner() ? control->owner()->icons() : nullptr;
    if (!icons || !icons->contains(control->id()))
        return {};
    return QIcon(icons->pixmap(control->id(), ImageManager::Small));
}

} // namespace

void FillPopupMenu(QMenu* menu, CommandBar* bar) {
    menu->clear();
    menu->setToolTipsVisible(true);
    if (!bar)
        return;
    for (CommandBarControl* control : bar->controls()->all()) {
        if (!control->visible())
            continue;
        // The menu must already hold an item, so a leading control that begins a group gets no
        // line above it.
        if (control->beginGroup() && !menu->actions().isEmpty())
            menu->addSeparator();
        QAction* action = nullptr;
        if (control->commandBar() && control->type() == ControlType::Popup) {
            QMenu* sub = BuildPopupMenu(control->commandBar(), menu);
            sub->setTitle(control->caption());
            action = menu->addMenu(sub);
        } else {
            action = menu->addAction(control->caption());
            // The control may be deleted while the menu exists; the QPointer then turns null and
            // the choice does nothing.
            QPointer<CommandBarControl> target(control);
            QObject::connect(action, &QAction::triggered, menu, [target] {
                if (target)
                    target->execute();
            });
        }
        action->setIcon(SmallIcon(control));
        action->setEnabled(control->enabled());
        action->setCheckable(control->checked());
        action->setChecked(control->checked());
        action->setToolTip(control->toolTipText().isEmpty() ? control->caption()
                                                            : control->toolTipText());
        action->setData(control->id());
    }
}

QMenu* BuildPopupMenu(CommandBar* bar, QWidget* parent) {
    auto* menu = new QMenu(parent);
    FillPopupMenu(menu, bar);
    return menu;
}

} // namespace kit
