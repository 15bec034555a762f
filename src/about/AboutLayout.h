#pragma once

#include "core/Twips.h"

#include <QRect>

// The About window's design places, in twips, within each control's container.
namespace AboutLayout {

using core::TwipsToPixels;

constexpr QRect Place(int left, int top, int width, int height) {
    return TwipsToPixels(QRect(left, top, width, height));
}

constexpr int WindowWidth = 6915;
constexpr int WindowHeight = 7245;

constexpr QRect Picture1 = Place(0, 0, 13890, 1515);
constexpr QRect AlphaImgCtl3 = Place(75, 225, 6435, 1065);
constexpr QRect Label1 = Place(4725, 1275, 0, 0); // sized to its text
constexpr QRect FlatEdit1 = Place(150, 1725, 6615, 1815);
constexpr QRect BackstageSeparator1 = Place(150, 3600, 6615, 240);
constexpr QRect FlatEdit2 = Place(150, 3900, 6615, 1665);
constexpr QRect BackstageSeparator2 = Place(150, 5650, 6615, 240);
constexpr QRect Pict_UpdatedAvailable = Place(150, 6000, 3105, 480);
constexpr QRect AlphaImgCtl_Update = Place(0, 0, 480, 480);
constexpr QRect LblDisponibileUpdate = Place(600, 135, 0, 0); // sized to its text
constexpr QRect Pict_Updated = Place(8850, 1650, 2400, 480);
constexpr QRect LablAggiornato = Place(600, 135, 0, 0); // sized to its text
constexpr QRect AlphaImgCtl1 = Place(0, 0, 480, 435);
constexpr QRect OKButton = Place(5700, 6675, 915, 360);

// Either panel is shown at the same place; each is hidden outside the window its own way.
constexpr QPoint PanelShown(TwipsToPixels(150), TwipsToPixels(6000));
constexpr int UpdatedHiddenLeft = TwipsToPixels(9000);
constexpr int UpdateAvailableHiddenTop = TwipsToPixels(9000);

// The pictures' own sizes, in pixels.
constexpr QSize HeaderPicture(229, 71);
constexpr QSize UpdateIcon(32, 32);
constexpr QSize UpdatedIcon(32, 29);

} // namespace AboutLayout
