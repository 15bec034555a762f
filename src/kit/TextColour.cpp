/*
 * Recolours a widget's text through a changed copy of its palette.
 */
#include "TextColour.h"

#include <QPalette>
#include <QWidget>

namespace kit {

void SetTextColour(QWidget* widget, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    widget->setPalette(colours);
}

} // namespace kit
