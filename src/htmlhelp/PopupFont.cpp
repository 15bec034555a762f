/*
 * Joins font, size and style words in a fixed order; a style that is off adds nothing, so with
 * none set the text still ends in "ascii, ".
 */
#include "PopupFont.h"

QString PopupFontText(const QString& font, const QString& size, bool bold, bool italic,
                      bool underline) {
    QString text = font.isEmpty() ? QStringLiteral("Arial") : font;
    text += QStringLiteral(", ");
    text += size.isEmpty() ? QStringLiteral("10") : size;
    text += QStringLiteral(", ascii, ");
    if (bold)
        text += QStringLiteral("Bold ");
    if (italic)
        text += QStringLiteral("Italic ");
    if (underline)
        text += QStringLiteral("Underline");
    return text;
}
