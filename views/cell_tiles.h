// The 34 pre-drawn cell pictures of the picture view: raised and sunken colour tiles, blank, mark.
#pragma once

#include <QImage>

#include "model/puzzle_model.h"

namespace vanoria {

struct CellTiles {
    QImage raised[kColorCount];
    QImage sunken[kColorCount];
    QImage blank;  // undecided cells, EditClearColor
    QImage mark;   // cells marked blank, EditSpaceColor
    int side = 0;  // DeviceMag - 2

    bool Ready() const { return side > 0 && !blank.isNull(); }
    // How the full repaint shows a cell: colour first, then the mark.
    const QImage& ForCell(const DrawCell& cell) const {
        if (cell.shown) return cell.searchMark ? sunken[cell.shown] : raised[cell.shown];
        return cell.mark ? mark : blank;
    }
};

// The process's one set of tiles, drawn from Editor()'s model and settings.
const CellTiles& Tiles();

// Bevel thicknesses for a tile of side s (integer division, truncating).
constexpr int RaisedBevel(int side) {
    return 2 * side / 11;
}
constexpr int SunkenBevel(int side) {
    return 3 * side / 10;
}

void CreateCellTiles();
// Draws every tile again at the current cell size and colours.
void RedrawCellTiles();
void DestroyCellTiles();
void RecreateCellTiles();

}  // namespace vanoria
