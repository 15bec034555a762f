#include "WindowDesign.h"

#include <QtMath>

namespace WindowDesign {

namespace {

int Pixels(int twips, qreal dotsPerInch) {
    return qRound(twips * dotsPerInch / 1440.0);
}

} // namespace

QSize NormalClientSize(qreal dotsPerInchX, qreal dotsPerInchY, const QSize& available) {
    const QSize design(Pixels(ClientWidthTwips, dotsPerInchX),
                       Pixels(ClientHeightTwips, dotsPerInchY));
    return available.isValid() ? design.boundedTo(available) : design;
}

} // namespace WindowDesign
