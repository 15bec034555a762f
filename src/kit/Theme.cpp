/*
 * Maps a theme number to a fixed set of colours and fills a background with the window colour.
 */
#include "Theme.h"

#include <QPainter>

namespace kit {

// The values follow the field order of ThemeColours. For 12, the fourth value 0x2B579A is accent
// and the tenth, the same blue, is statusBar. Reordering the fields would still compile but give
// colours to the wrong parts.
ThemeColours ColoursForTheme(int theme) {
    switch (theme) {
    case 12: // flat white
        return {QColor(0xFFFFFF), QColor(0xF8F8F8), QColor(0xFFFFFF), QColor(0x2B579A),
                QColor(0x262626), QColor(0x6A6A6A), QColor(0xE1EAF5), QColor(0xC5D7EE),
                QColor(0xDADADA), QColor(0x2B579A), QColor(0xFFFFFF)};
    case 16: // flat light grey
        return {QColor(0xF5F5F5), QColor(0xEEEEF2), QColor(0xEEEEF2), QColor(0x007ACC),
                QColor(0x1E1E1E), QColor(0x717171), QColor(0xC9DEF5), QColor(0xA8CCEE),
                QColor(0xCCCEDB), QColor(0x007ACC), QColor(0xFFFFFF)};
    case 5:
    case 6: // soft blue
        return {QColor(0xFFFFFF), QColor(0xEAF1FB), QColor(0xDCE7F5), QColor(0x3B6EA5),
                QColor(0x15428B), QColor(0x3E6AAA), QColor(0xFFE8A6), QColor(0xFFCF6B),
                QColor(0xB7CBE4), QColor(0xDCE7F5), QColor(0x15428B)};
    // Catches every number not listed, zero and negative ones included, so no colour is left
    // unset.
    default: // the system's plain look
        return {QColor(0xFFFFFF), QColor(0xF3F3F3), QColor(0xEBEBEB), QColor(0x4A7AB7),
                QColor(0x202020), QColor(0x606060), QColor(0xE5EEF8), QColor(0xCCDDF2),
                QColor(0xD0D0D0), QColor(0xEBEBEB), QColor(0x202020)};
    }
}

void PaintThemeBackground(QPainter& painter, const QRect& rect, const ThemeColours& colours) {
    painter.fillRect(rect, colours.window);
}

} // namespace kit
