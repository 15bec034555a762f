/*
 * Wraps QLabel with plain-text captions, colours kept in the palette, and a way to shrink the font
 * until a caption fits.
 */
#include "Label.h"

#include "TextColour.h"

#include <QPalette>

namespace kit {

Label::Label(QWidget* parent) : Label(QString(), parent) {}

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent) {
    // Captions come from string tables and are never markup.
    setTextFormat(Qt::PlainText);
    setText(caption);
    setAutoFillBackground(true);
}

void Label::setFittedText(const QString& caption) {
    constexpr qreal Step = 0.25;
    constexpr qreal Smallest = 6.0;
    setText(caption);
    // Starts from the parent's font, so a size shrunk for an earlier, longer caption is not
    // carried over.
    QFont fitted = parentWidget() ? parentWidget()->font() : font();
    setFont(fitted);
    // Needs the label's final size. From 9 points it tries 8.75, 8.5 and so on, stopping at 6 even
    // if the text still overflows.
    while (heightForWidth(width()) > height() && fitted.pointSizeF() - Step >= Smallest) {
        fitted.setPointSizeF(fitted.pointSizeF() - Step);
        setFont(fitted);
    }
}

QColor Label::backColor() const {
    return palette().color(QPalette::Window);
}

void Label::setBackColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

QColor Label::foreColor() const {
    return palette().color(QPalette::WindowText);
}

void Label::setForeColor(const QColor& color) {
    SetTextColour(this, color);
}

} // namespace kit
