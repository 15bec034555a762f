#pragma once

#include <QSize>

// The main window's design: its client area when it is not maximised.
namespace WindowDesign {

constexpr int ClientWidthTwips = 24210;
constexpr int ClientHeightTwips = 13020;

// The design client area in pixels at the screen's dots per inch (1614 x 868 at 96), made no
// larger than the available area of the screen.
QSize NormalClientSize(qreal dotsPerInchX, qreal dotsPerInchY, const QSize& available);

} // namespace WindowDesign
