#include "WindowStyleView.h"

#include "CommandBars.h"

#include <QWidget>

namespace kit {

WindowStyleView::WindowStyleView(CommandBars* bars, QWidget* window)
    : QObject(window), commandBars(bars), target(window) {
    connect(bars, &CommandBars::themeChanged, this, &WindowStyleView::apply);
    apply();
}

void WindowStyleView::apply() {
    const QString sheet = commandBars->styleSheet();
    if (target->styleSheet() != sheet)
        target->setStyleSheet(sheet);
    if (!commandBars->applicationIcon().isNull())
        target->setWindowIcon(commandBars->applicationIcon());
}

} // namespace kit
