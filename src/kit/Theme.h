#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace kit {

// The colours the views draw with for a theme number of the command bars.
struct ThemeColours {
    QColor window; // client area background
    QColor ribbon; // group area of the ribbon
    QColor tabRow; // behind the tabs
    QColor accent; // selected tab underline, checked frame
    QColor text;
    QColor groupCaption;
    QColor hover;
    QColor checked;
    QColor separator;
    QColor statusBar;
    QColor statusText;
};

ThemeColours ColoursForTheme(int theme);
// The background in those colours over rect.
void PaintThemeBackground(QPainter& painter, const QRect& rect, const ThemeColours& colours);

} // namespace kit
