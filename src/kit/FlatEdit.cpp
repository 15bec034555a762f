/*
 * Keeps the caller's text beside the editor's own document, because the document holds normalised
 * line ends. Setting text fills both; a user's edit replaces the kept text with the document's.
 */
#include "FlatEdit.h"

#include <QMouseEvent>

namespace kit {

FlatEdit::FlatEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setScrollBars(NoScrollBars);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingText)
            m_text = toPlainText();
    });
}

void FlatEdit::setText(const QString& text) {
    m_text = text;
    QString shown = text;
    // Pairs go first; otherwise "a\r\nb" would turn into two line breaks instead of one.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // setPlainText() emits textChanged before it returns, and without the flag that would
    // overwrite m_text with the normalised copy.
    m_settingText = true;
    setPlainText(shown);
    m_settingText = false;
}

void FlatEdit::setScrollBars(int setting) {
    m_scrollBars = setting;
    const bool horizontal = setting == Horizontal || setting == Both;
    const bool vertical = setting == Vertical || setting == Both;
    setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setLineWrapMode(horizontal ? NoWrap : WidgetWidth);
}

void FlatEdit::mouseReleaseEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton &&
        viewport()->rect().contains(event->position().toPoint()))
        Q_EMIT clicked();
}

} // namespace kit
