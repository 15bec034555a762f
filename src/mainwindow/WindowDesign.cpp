/*
 * Each axis is converted at its own resolution and capped separately; an invalid available size
 * leaves the design size uncapped.
 */
#include "WindowDesign.h"

#include "core/Twips.h"

namespace WindowDesign {

QSize NormalClientSize(qreal dotsPerInchX, qreal dotsPerInchY, const QSize& available) {
    const QSize design(core::TwipsToPixels(ClientWidthTwips, dotsPerInchX),
                       core::TwipsToPixels(ClientHeightTwips, dotsPerInchY));
    return available.isValid() ? design.boundedTo(available) : design;
}

} // namespace WindowDesign
