#pragma once

#include <QString>

// The font text of a text pop-up: "Arial, 10, ascii, " for the defaults, then "Bold ",
// "Italic " and "Underline" as set. An empty font counts as "Arial", an empty size as "10".
QString PopupFontText(const QString& font, const QString& size, bool bold, bool italic,
                      bool underline);
