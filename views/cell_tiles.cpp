// The 34 pre-drawn cell pictures of the picture view.
#include "views/cell_tiles.h"

#include <algorithm>

#include "views/editor_state.h"
#include "views/raster_ops.h"
#include "views/view_colors.h"

namespace vanoria {
namespace {

// Keeps one process-wide set of square cell pictures, drawn from the editor's cell size, colour
// table and settings. RedrawCellTiles does all the drawing through DrawTile, and creating the set
// is the same step. Destroying puts back an empty set with side 0, for which Ready is false, until
// the next redraw.
CellTiles& MutableTiles() {
    static CellTiles tiles;
    return tiles;
}

void DrawTile(QImage& tile, int side, QRgb fill, int bevel, QRgb topLeft, QRgb bottomRight) {
    if (tile.width() != side) tile = QImage(side, side, QImage::Format_RGB32);
    FillBox(tile, fill, 0, 0, side, side);
    if (bevel > 0) DrawBevel(tile, 0, 0, side, side, bevel, topLeft, bottomRight);
}

}  // namespace

const CellTiles& Tiles() {
    return MutableTiles();
}

void RedrawCellTiles() {
    EditorState& editor = Editor();
    CellTiles& tiles = MutableTiles();
    // Sides run from 1 to 48. At EditMag 15 the side is 13, with a raised bevel of 2 and a sunken
    // one of 3.
    const int side = std::clamp(editor.EditMag(), kMinEditMag, kMaxEditMag) - 2;
    const ViewColors sys = CurrentViewColors();
    const uint32_t* table = editor.model ? editor.model->ColorTable : kStartColors;
    for (int i = 0; i < kColorCount; ++i) {
        const QRgb fill = RgbFromColorRef(table[i]);
        DrawTile(tiles.raised[i], side, fill, RaisedBevel(side), sys.highlight, sys.shadow);
        // The same two edge colours change places, which makes the tile look pressed in.
        DrawTile(tiles.sunken[i], side, fill, SunkenBevel(side), sys.shadow, sys.highlight);
    }
    const Settings* settings = editor.settings;
    DrawTile(tiles.blank, side, settings ? RgbFromColorRef(settings->EditClearColor) : sys.face, 0,
             0, 0);
    DrawTile(tiles.mark, side, settings ? RgbFromColorRef(settings->EditSpaceColor) : sys.highlight,
             0, 0, 0);
    tiles.side = side;
}

void CreateCellTiles() {
    RedrawCellTiles();
}

void DestroyCellTiles() {
    MutableTiles() = CellTiles{};
}

void RecreateCellTiles() {
    DestroyCellTiles();
    CreateCellTiles();
}

}  // namespace vanoria
