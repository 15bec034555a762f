/*
 * Turns the free client area into widget positions: BoardRules does the arithmetic, and null
 * widgets are skipped.
 */
#include "BoardLayout.h"

#include "BoardRules.h"
#include "kit/CommandBars.h"

#include <QWidget>

void CommandBars_Resize(const kit::CommandBars& bars, QWidget* picClient, QWidget* PictureSide,
                        QWidget* Labelsito) {
    const QRect free = bars.clientRect();
    const int sideWidth = PictureSide ? PictureSide->width() : 0;
    // Right and bottom are left plus width and top plus height, because QRect::right() and
    // bottom() lie one pixel less.
    const BoardRules::Layout layout = BoardRules::ArrangeBoard(
        free.left(), free.top(), free.left() + free.width(), free.top() + free.height(), sideWidth);
    if (picClient && layout.board)
        picClient->setGeometry(*layout.board);
    if (PictureSide && layout.sidePanel)
        PictureSide->setGeometry(*layout.sidePanel);
    if (Labelsito && PictureSide)
        Labelsito->move(BoardRules::SiteLinkPosition(PictureSide->geometry(), Labelsito->size()));
}
