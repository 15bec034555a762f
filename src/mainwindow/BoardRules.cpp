/*
 * Pure functions for tile tags, information text and layout. Unusable numbers give 0, and
 * impossible rectangles give no value.
 */
#include "BoardRules.h"

#include "core/ModulePUB.h"

#include <cmath>
#include <limits>

namespace BoardRules {

QStringList SplitTileTag(const QString& tag) {
    return tag.split(QLatin1Char('|'));
}

qint32 TagPartAsTextId(const QString& part) {
    bool ok = false;
    const double value = part.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return 0;
    // Whole-number conversion rounds halves to even, the default rounding mode.
    const double rounded = std::nearbyint(value);
    // The range is checked before the cast, which is undefined for a value that does not fit.
    if (rounded < std::numeric_limits<qint32>::min() ||
        rounded > std::numeric_limits<qint32>::max())
        return 0;
    return static_cast<qint32>(rounded);
}

qint16 TagPartAsHoverId(const QString& part) {
    const double rounded = std::nearbyint(ModulePUB::LeadingNumber(part));
    if (rounded < std::numeric_limits<qint16>::min() ||
        rounded > std::numeric_limits<qint16>::max())
        return 0;
    return static_cast<qint16>(rounded);
}

QString InfoText(const QString& title, const QString& description) {
    QString shown = description;
    if (shown.size() > 140)
        shown = shown.left(120) + QStringLiteral("...");
    return QStringLiteral("  ") + title + QStringLiteral(": ") + shown;
}

Layout ArrangeBoard(int left, int top, int right, int bottom, int sideWidth) {
    Layout layout;
    // The 40 pixels are a left margin of 20, a gap of 10 and a right margin of 10. With left 0,
    // right 1000 and sideWidth 200 the board is 760 wide from 20, and the panel runs from 790 to
    // 990.
    const int width = (right - left) - sideWidth - 40;
    const int height = (bottom - top) - 10;
    if (width >= 0 && height >= 0)
        layout.board = QRect(left + 20, top + 5, width, height);
    const int sideLeft = left + 20 + width + 10;
    if (sideWidth >= 0 && height >= 0)
        layout.sidePanel = QRect(sideLeft, top + 5, sideWidth, height);
    return layout;
}

QPoint SiteLinkPosition(const QRect& sidePanel, QSize link) {
    // For a panel at x 790, 590 high, a link of 100 by 20 goes to (590, 570).
    return {sidePanel.left() - 2 * link.width(), sidePanel.height() - link.height()};
}

} // namespace BoardRules
