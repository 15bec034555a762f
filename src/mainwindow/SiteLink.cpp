/*
 * A label that looks and acts as a link; the move handler only turns the hover look on, so its
 * owner must turn it off through setHoverLook.
 */
#include "SiteLink.h"

#include "kit/TextColour.h"

#include <QMouseEvent>

SiteLink::SiteLink(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("Labelsito"));
    setTextFormat(Qt::PlainText);
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    // hovered starts as true, so this call passes the equality test and applies the grey look.
    setHoverLook(false);
}

void SiteLink::setHoverLook(bool on) {
    if (hovered == on)
        return;
    hovered = on;
    QFont look = font();
    look.setUnderline(on);
    setFont(look);
    kit::SetTextColour(this, on ? QColor(0x0000FF) : QColor(0xC7C7C7));
}

void SiteLink::mouseMoveEvent(QMouseEvent* event) {
    setHoverLook(true);
    // Accepted, so the move does not go on to the parent widget.
    event->accept();
}

void SiteLink::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}
