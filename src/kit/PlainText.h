#pragma once

#include <QString>

namespace kit {

// Texts from the string table and the network are shown as plain text, also in tooltips,
// which Qt would otherwise take as rich text when they look like markup.
QString PlainToolTip(const QString& text);

} // namespace kit
