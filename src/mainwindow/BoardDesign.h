#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <span>

// The tile board's design: sixteen tiles, their labels and the three section titles, with
// positions and sizes in twips inside the board.
namespace BoardDesign {

struct Tile {
    int index;             // the tile's number on the board: 1-11, 21, 22, 31-33
    QRect twips;           // position and size inside the board
    qint32 commandId;      // the tool it starts
    qint32 descriptionId;  // the tool's description text
    QRgb background;       // #RRGGBB
    int pictureOffset;     // picture offset in pixels from the tile's top left corner
    const char* tag;       // "command|description"
    const char* labelName; // the label lying inside the tile
    qint32 labelTag;       // the label's text id
    QRect labelTwips;      // the label's position and size inside the board
    bool labelAutoSize;
    const char* labelCaption; // design caption: shown when the table lacks the id
};

struct SectionTitle {
    const char* name;
    qint32 tag;
    QRect twips;
    const char* caption;
};

std::span<const Tile> Tiles();
std::span<const SectionTitle> SectionTitles();
const Tile* FindTile(int index);

} // namespace BoardDesign
