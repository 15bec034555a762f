/*
 * Holds the status bar's panes and visibility as data and reports changes and clicks through
 * signals. Panes keep the order they were added in, so findPane returns the first one with a
 * repeated id.
 */
#include "StatusBar.h"

namespace kit {

StatusBar::StatusBar(QObject* parent) : QObject(parent) {}

void StatusBar::setVisible(bool on) {
    // Setting the same value again emits nothing.
    if (shown == on)
        return;
    shown = on;
    Q_EMIT visibleChanged(on);
}

StatusBarPane* StatusBar::addPane(qint32 id) {
    auto* added = new StatusBarPane(this, id);
    // Appended before the signal, so listeners already find the new pane.
    panes.append(added);
    Q_EMIT panesChanged();
    return added;
}

StatusBarPane* StatusBar::pane(int index) const {
    return index >= 0 && index < panes.size() ? panes.at(index) : nullptr;
}

StatusBarPane* StatusBar::findPane(qint32 id) const {
    for (StatusBarPane* p : panes)
        if (p->id() == id)
            return p;
    return nullptr;
}

void StatusBar::clickPane(StatusBarPane* pane) {
    if (pane)
        Q_EMIT paneClick(pane);
}

void StatusBar::notifyPaneChanged(StatusBarPane* pane) {
    Q_EMIT paneChanged(pane);
}

} // namespace kit
