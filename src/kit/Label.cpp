#include "Label.h"

#include <QPalette>

namespace kit {

Label::Label(QWidget* parent) : Label(QString(), parent) {}

Label::Label(const QString& caption, QWidget* parent) : QLabel(parent) {
    // Captions come from string tables and are never markup.
    setTextFormat(Qt::PlainText);
    setText(caption);
    setAutoFillBackground(true);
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
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

} // namespace kit
