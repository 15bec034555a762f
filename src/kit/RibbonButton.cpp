/*
 * Draws a ribbon control as a button and executes the control when clicked. refresh copies the
 * caption, tooltip, enabled state and visibility into the widget, while paintEvent reads the
 * checked mark from the control itself each time. The control is held by a QPointer, so once it is
 * deleted the button paints nothing and a click does nothing.
 */
#include "RibbonButton.h"

#include "CommandBarControl.h"
#include "CommandBars.h"
#include "ImageManager.h"
#include "PlainText.h"
#include "StyledToolTip.h"
#include "Theme.h"

#include <QPainter>

namespace kit {

namespace {

constexpr int IconSize = ImageManager::Large;
constexpr int Padding = 6;
constexpr int TextWidth = 72;
constexpr int Height = 84;

} // namespace

RibbonButton::RibbonButton(CommandBarControl* control, QWidget* parent)
    : QAbstractButton(parent), target(control) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (target && target->enabled())
            target->execute();
    });
    refresh();
}

void RibbonButton::refresh() {
    if (!target)
        return;
    setText(target->caption());
    setToolTip(PlainToolTip(target->toolTipText()));
    setEnabled(target->enabled());
    setVisible(target->visible());
    updateGeometry();
    update();
}

QSize RibbonButton::sizeHint() const {
    // The caption wraps at 72 pixels. With a 32-pixel icon the width runs from 32 + 12 = 44 up to
    // 72 + 12 = 84; a caption 50 pixels wide gives 62.
    const QRect bounds = fontMetrics().boundingRect(
        QRect(0, 0, TextWidth, 100), Qt::TextWordWrap | Qt::TextShowMnemonic, text());
    return {qMax(IconSize + 2 * Padding, qMin(bounds.width(), TextWidth) + 2 * Padding), Height};
}

void RibbonButton::paintEvent(QPaintEvent*) {
    if (!target)
        return;
    CommandBars* bars = target->owner();
    if (bars)
        bars->raiseUpdate(target);
    // Handlers of the update event may delete the control, so the pointer is checked again before
    // use.
    if (!target)
        return;
    const ThemeColours colours = bars ? bars->colours() : ColoursForTheme(0);

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset of a pixel and a half centres the one-pixel pen on whole pixels, which keeps the
    // frame sharp under antialiasing.
    const QRectF frame = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    if (target->checked()) {
        painter.setPen(QPen(colours.accent, 1));
        painter.setBrush(isDown() ? colours.checked.darker(110) : colours.checked);
        painter.drawRoundedRect(frame, 3, 3);
    } else if (isEnabled() && (underMouse() || isDown())) {
        painter.setPen(QPen(colours.hover.darker(115), 1));
        painter.setBrush(isDown() ? colours.hover.darker(108) : colours.hover);
        painter.drawRoundedRect(frame, 3, 3);
    }

    const ImageManager* icons = bars ? bars->icons() : nullptr;
    if (icons && icons->contains(target->id())) {
        const QIcon icon = icons->icon(target->id());
        const QRect iconRect((width() - IconSize) / 2, Padding, IconSize, IconSize);
        icon.paint(&painter, iconRect, Qt::AlignCenter,
                   isEnabled() ? QIcon::Normal : QIcon::Disabled);
    }

    painter.setPen(isEnabled() ? colours.text : colours.groupCaption);
    // At a height of 84 the text starts at 6 + 32 + 4 = 42 and gets 84 - 32 - 6 - 6 = 40 pixels,
    // ending 2 above the bottom edge.
    const QRect textRect(2, Padding + IconSize + 4, width() - 4, height() - IconSize - Padding - 6);
    painter.drawText(textRect,
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic,
                     text());
}

// The ribbon carries no style sheet of its own, so that its buttons are not polished and drawn
// through the style-sheet style; their tooltips take the style from the widget that carries it.
bool RibbonButton::event(QEvent* event) {
    // When the helper returns true the event ends here and the base class does not see it.
    return ShowToolTipInStyleOf(this, event, tipStyle) || QAbstractButton::event(event);
}

void RibbonButton::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    update();
}

void RibbonButton::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    update();
}

} // namespace kit
