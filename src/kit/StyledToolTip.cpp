/*
 * Answers a widget's tooltip event through QToolTip, with another widget as the style source.
 */
#include "StyledToolTip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace kit {

bool ShowToolTipInStyleOf(QWidget* widget, QEvent* event, QWidget* styled) {
    if (event->type() != QEvent::ToolTip || !styled)
        return false;
    // An ignored tooltip event goes on to the parent widget.
    if (widget->toolTip().isEmpty()) {
        event->ignore();
        return true;
    }
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip(), styled,
                       QRect(), widget->toolTipDuration());
    return true;
}

} // namespace kit
