/*
 * Escapes tooltip text so Qt shows markup literally; empty text stays empty.
 */
#include "PlainText.h"

#include <QTextDocument>

namespace kit {

QString PlainToolTip(const QString& text) {
    return text.isEmpty() ? QString() : Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal);
}

} // namespace kit
