/*
 * Sets up a label from a pop-up's text, font, colours, margins and position, all in the
 * constructor; showing it is left to the caller. The order counts at the end: the size follows
 * from the text, font and margins, and the place follows from the size.
 */
#include "HelpPopupWindow.h"

#include <QColor>
#include <QPalette>

namespace platform {

namespace {

QColor fromColourReference(quint32 value) {
    // Red is in the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255.
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace

HelpPopupWindow::HelpPopupWindow(const QString& text, const HelpPopup& popup, QWidget* parent)
    : QLabel(parent, Qt::Popup | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setTextFormat(Qt::PlainText);
    setText(text);
    setWordWrap(true);
    setMaximumWidth(480);
    setFont(fontFromText(popup.font));
    // Equal colours would hide the text: the tooltip colours stand in for them.
    if (popup.foreground != popup.background) {
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, fromColourReference(popup.foreground));
        colours.setColor(QPalette::Window, fromColourReference(popup.background));
        setPalette(colours);
    } else {
        setPalette(QPalette(QPalette().color(QPalette::ToolTipText),
                            QPalette().color(QPalette::ToolTipBase)));
    }
    setAutoFillBackground(true);
    const QMargins& m = popup.margins;
    // A margin of -1 stands for the usual one.
    setContentsMargins(m.left() < 0 ? 8 : m.left(), m.top() < 0 ? 6 : m.top(),
                       m.right() < 0 ? 8 : m.right(), m.bottom() < 0 ? 6 : m.bottom());
    adjustSize();
    // With a width of 200 and a point at x 500, the left edge is at 400.
    move(popup.position.x() - width() / 2, popup.position.y());
}

QFont HelpPopupWindow::fontFromText(const QString& fontText) {
    const QStringList parts = fontText.split(QLatin1Char(','));
    QFont font;
    // A missing part reads as empty text, so "Tahoma" alone names the family and leaves the size
    // as it is by default.
    if (!parts.value(0).trimmed().isEmpty())
        font.setFamily(parts.value(0).trimmed());
    bool ok = false;
    const int size = parts.value(1).trimmed().toInt(&ok);
    // A size that is no number or lies outside 1 to 72 leaves the default size.
    if (ok && size > 0 && size <= 72)
        font.setPointSize(size);
    // The third part is passed over, and all parts after it count as style, so "Bold, Italic"
    // works like "Bold Italic".
    const QString style = parts.mid(3).join(QLatin1Char(','));
    font.setBold(style.contains(QLatin1String("Bold"), Qt::CaseInsensitive));
    font.setItalic(style.contains(QLatin1String("Italic"), Qt::CaseInsensitive));
    font.setUnderline(style.contains(QLatin1String("Underline"), Qt::CaseInsensitive));
    return font;
}

} // namespace platform
