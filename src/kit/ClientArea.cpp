/*
 * Passes painting and size changes on to the command bars and repaints when their theme changes;
 * bars must not be null and must outlive the widget.
 */
#include "ClientArea.h"

#include "CommandBars.h"

#include <QPainter>

namespace kit {

ClientArea::ClientArea(CommandBars* bars, QWidget* parent) : QWidget(parent), commandBars(bars) {
    connect(bars, &CommandBars::themeChanged, this, qOverload<>(&QWidget::update));
}

void ClientArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    commandBars->paintBackground(painter, rect());
}

void ClientArea::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    commandBars->setClientRect(rect());
}

} // namespace kit
