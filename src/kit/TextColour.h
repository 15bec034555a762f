#pragma once

#include <QColor>

class QWidget;

namespace kit {

// Gives a widget's text (its palette's WindowText, in every colour group) the colour; the rest
// of its palette stays as it is.
void SetTextColour(QWidget* widget, const QColor& colour);

} // namespace kit
