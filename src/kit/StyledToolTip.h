#pragma once

class QEvent;
class QWidget;

namespace kit {

// Answers a tooltip request for widget with its tooltip drawn in the style of styled, a widget
// that carries the style sheet which widget itself does not, so that widget need not be polished
// and drawn through the style-sheet style. False when the event asks for no tooltip or no styled
// widget is given: the widget then answers it as usual.
bool ShowToolTipInStyleOf(QWidget* widget, QEvent* event, QWidget* styled);

} // namespace kit
