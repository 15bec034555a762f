#pragma once

#include <QRect>
#include <QtGlobal>

// The collection's forms were laid out in twips, and its programs store window places in them.
namespace core {

// At 96 dots per inch fifteen twips make a pixel.
inline constexpr int TwipsPerPixel = 15;

// The nearest pixel to a design distance in twips.
constexpr int TwipsToPixels(int twips) {
    return qRound(double(twips) / TwipsPerPixel);
}
// The same on a screen of dotsPerInch.
constexpr int TwipsToPixels(int twips, qreal dotsPerInch) {
    return qRound(twips * dotsPerInch / 1440.0);
}
constexpr QRect TwipsToPixels(const QRect& twips) {
    return QRect(TwipsToPixels(twips.x()), TwipsToPixels(twips.y()), TwipsToPixels(twips.width()),
                 TwipsToPixels(twips.height()));
}

// A distance of pixels on a screen of dotsPerInch (96 when unknown) in twips.
inline float PixelsToTwips(int pixels, int dotsPerInch) {
    return float(pixels) * 1440.0f / float(dotsPerInch > 0 ? dotsPerInch : 96);
}

} // namespace core
