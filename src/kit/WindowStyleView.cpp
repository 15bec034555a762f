/*
 * Keeps the sheet of a fixed list of widgets and the window's icon in step with the command bars.
 * The work is done once on construction and again at each themeChanged.
 */
#include "WindowStyleView.h"

#include "CommandBars.h"
#include "StatusBarView.h"

#include <QWidget>

namespace kit {

WindowStyleView::WindowStyleView(CommandBars* bars, QWidget* window,
                                 const QList<QWidget*>& styledParts)
    : QObject(window), commandBars(bars), target(window) {
    for (QWidget* part : styledParts)
        parts.append(part);
    connect(bars, &CommandBars::themeChanged, this, &WindowStyleView::apply);
    apply();
}

void WindowStyleView::apply() {
    const QString sheet = commandBars->styleSheet();
    // A part deleted in the meantime reads as null through its QPointer and matches neither
    // branch.
    for (const QPointer<QWidget>& part : std::as_const(parts)) {
        if (auto* bar = qobject_cast<StatusBarView*>(part))
            bar->setStyleSheetLook(sheet);
        else if (part && part->styleSheet() != sheet)
            part->setStyleSheet(sheet);
    }
    if (!commandBars->applicationIcon().isNull())
        target->setWindowIcon(commandBars->applicationIcon());
}

} // namespace kit
