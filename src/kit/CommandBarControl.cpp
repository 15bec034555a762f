/*
 * Keeps the state of one control and reports to the command bars that own it. A setter returns
 * early when the value is unchanged; otherwise it stores the value first and then calls changed(),
 * so the owner already sees the new state when notified. Without an owner the setters still store,
 * but nobody is told, and execute() does nothing.
 */
#include "CommandBarControl.h"

#include "CommandBar.h"
#include "CommandBars.h"

namespace kit {

CommandBarControl::CommandBarControl(CommandBars* owner, ControlType type, qint32 id,
                                     const QString& caption, QObject* parent)
    : QObject(parent), bars(owner), kind(type), commandId(id), captionText(caption) {
    // Only the two popup kinds get a bar. It has no name, and this control is its parent, so Qt
    // deletes it together with the control.
    if (type == ControlType::Popup || type == ControlType::ButtonPopup)
        popup = new CommandBar(owner, QString(), BarPosition::Popup, this);
}

void CommandBarControl::setId(qint32 id) {
    if (commandId == id)
        return;
    commandId = id;
    changed();
}

void CommandBarControl::setCaption(const QString& text) {
    if (captionText == text)
        return;
    captionText = text;
    changed();
}

void CommandBarControl::setToolTipText(const QString& text) {
    if (toolTip == text)
        return;
    toolTip = text;
    changed();
}

void CommandBarControl::setDescriptionText(const QString& text) {
    if (description == text)
        return;
    description = text;
    changed();
}

void CommandBarControl::setCategory(const QString& text) {
    if (categoryText == text)
        return;
    categoryText = text;
    changed();
}

void CommandBarControl::setBeginGroup(bool on) {
    if (groupStart == on)
        return;
    groupStart = on;
    changed();
}

void CommandBarControl::setChecked(bool on) {
    if (isChecked == on)
        return;
    isChecked = on;
    changed();
}

void CommandBarControl::setEnabled(bool on) {
    if (isEnabled == on)
        return;
    isEnabled = on;
    changed();
}

void CommandBarControl::setVisible(bool on) {
    if (isVisible == on)
        return;
    isVisible = on;
    changed();
}

void CommandBarControl::setFlags(int flags) {
    if (controlFlags == flags)
        return;
    controlFlags = flags;
    changed();
}

void CommandBarControl::execute() {
    if (bars)
        bars->executeControl(this);
}

void CommandBarControl::changed() {
    if (bars)
        bars->notifyControlChanged(this);
}

} // namespace kit
