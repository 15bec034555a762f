#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// The tile board's rules, apart from its widgets.
namespace BoardRules {

// A tile's tag split at every "|": part 0 is the command id, part 1 the description id.
QStringList SplitTileTag(const QString& tag);
// A tag part as the text id handed to the string table; 0 when it is no whole number.
qint32 TagPartAsTextId(const QString& part);
// A tag part as the hovered command id: its leading number, rounded halves to even, in 16 bits.
qint16 TagPartAsHoverId(const QString& part);

// The status bar's information text for an entered tile: two blanks, the title, ": " and the
// description, cut to 120 characters and "..." when it is longer than 140.
QString InfoText(const QString& title, const QString& description);

// Where the board and the side panel go when the free client area (left, top, right, bottom)
// changes. A move whose width or height would be negative is left out (no value); the other
// still applies.
struct Layout {
    std::optional<QRect> board;
    std::optional<QRect> sidePanel;
};
Layout ArrangeBoard(int left, int top, int right, int bottom, int sideWidth);
// The site link's place on the board, from the side panel's geometry as it now stands.
QPoint SiteLinkPosition(const QRect& sidePanel, QSize link);

} // namespace BoardRules
