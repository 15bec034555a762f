/*
 * Holds what one status-bar pane shows and tells the owning bar about edits. Each setter returns
 * early on an equal value, otherwise stores the new one before calling changed(), so a listener of
 * the bar's signal reads the new state at once.
 */
#include "StatusBarPane.h"

#include "StatusBar.h"

namespace kit {

StatusBarPane::StatusBarPane(StatusBar* owner, qint32 id)
    : QObject(owner), bar(owner), paneId(id) {}

void StatusBarPane::setText(const QString& text) {
    if (paneText == text)
        return;
    paneText = text;
    changed();
}

void StatusBarPane::setToolTip(const QString& text) {
    if (tip == text)
        return;
    tip = text;
    changed();
}

void StatusBarPane::setIconId(qint32 id) {
    if (icon == id)
        return;
    icon = id;
    changed();
}

void StatusBarPane::setWidth(int width) {
    if (paneWidth == width)
        return;
    paneWidth = width;
    changed();
}

void StatusBarPane::setBold(bool on) {
    if (isBold == on)
        return;
    isBold = on;
    changed();
}

void StatusBarPane::setButton(bool on) {
    if (buttonLook == on)
        return;
    buttonLook = on;
    changed();
}

void StatusBarPane::setTextColor(const QColor& color) {
    if (colour == color)
        return;
    colour = color;
    changed();
}

// Kept as a QPointer: a widget destroyed elsewhere reads back as null, with no change notice.
void StatusBarPane::setHostedWidget(QWidget* widget) {
    if (hosted == widget)
        return;
    hosted = widget;
    changed();
}

void StatusBarPane::changed() {
    bar->notifyPaneChanged(this);
}

} // namespace kit
