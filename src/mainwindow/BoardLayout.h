#pragma once

class QWidget;

namespace kit {
class CommandBars;
}

// Lays the board, the side panel and the site link out in the area that the command bars leave
// free: the side panel keeps its width and the board takes the rest. A move that would give a
// negative size is skipped; the others still take place.
void CommandBars_Resize(const kit::CommandBars& bars, QWidget* picClient, QWidget* PictureSide,
                        QWidget* Labelsito);
