#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace kit {

class CommandBars;

// Gives the window's parts that the style library styles (the status bar, and widgets whose
// tooltips follow the style) the command bars' style sheet, and the window the application icon,
// whenever the theme or the style library changes. The window itself carries no sheet: under one,
// every widget of the window would be polished and drawn through the style-sheet style.
class WindowStyleView : public QObject {
    Q_OBJECT
public:
    WindowStyleView(CommandBars* bars, QWidget* window, const QList<QWidget*>& styledParts);

private:
    void apply();

    CommandBars* commandBars;
    QWidget* target;
    QList<QPointer<QWidget>> parts;
};

} // namespace kit
