#pragma once

#include <QObject>

class QWidget;

namespace kit {

class CommandBars;

// Gives the window the command bars' style sheet and application icon whenever the theme or the
// style library changes, so that the status bar and the window's other parts follow the style.
class WindowStyleView : public QObject {
    Q_OBJECT
public:
    WindowStyleView(CommandBars* bars, QWidget* window);

private:
    void apply();

    CommandBars* commandBars;
    QWidget* target;
};

} // namespace kit
