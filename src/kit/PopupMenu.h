#pragma once

class QMenu;
class QWidget;

namespace kit {

class CommandBar;

// Fills a menu with the controls of a popup bar: captions, 16-pixel icons by command id,
// separators before the controls that begin a group, availability and checked marks. Choosing
// an item executes its control.
void FillPopupMenu(QMenu* menu, CommandBar* bar);
QMenu* BuildPopupMenu(CommandBar* bar, QWidget* parent);

} // namespace kit
