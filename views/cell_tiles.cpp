// The 34 pre-drawn cell pictures of the picture view.
#include "views/cell_tiles.h"

#include <QPainter>
#include <algorithm>

#include "print/color_symbols.h"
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

// A mark tile is its colour with a cross on it: the marks' colour and the undecided cells' are
// both light by default, and a flat fill alone is hard to tell from them.
constexpr int kCrossInsetDivisor = 4;  // the cross leaves a quarter of the tile on each side
constexpr int kThickCrossSide = 24;    // from here the cross is two pixels wide
constexpr int kSmallestCross = 3;      // below this a tile has room for the fill alone
constexpr int kLightFill = 128;
constexpr QRgb kCrossOnLight = qRgb(0x50, 0x50, 0x50);
constexpr QRgb kCrossOnDark = qRgb(0xE0, 0xE0, 0xE0);

void DrawMarkCross(QImage& tile, int side, QRgb fill) {
    if (side < kSmallestCross) return;
    const QRgb ink = qGray(fill) >= kLightFill ? kCrossOnLight : kCrossOnDark;
    const int inset = side / kCrossInsetDivisor, last = side - 1 - inset;
    const int width = side >= kThickCrossSide ? 2 : 1;
    for (int i = inset; i <= last; ++i)
        for (int w = 0; w < width; ++w) {
            tile.setPixel(std::min(i + w, last), i, ink);
            tile.setPixel(std::max(inset + last - i - w, inset), i, ink);
        }
}

// The colour's symbol over the middle of its tiles, when the option asks for it.
void DrawTileSymbol(QImage& tile, int color, QRgb fill) {
    const QRect box = PixelBox(CellSymbolBox(QRectF(tile.rect())));
    if (box.width() < kSmallestColorSymbol) return;
    QPainter painter(&tile);
    DrawColorSymbol(painter, box, color, SymbolInk(ColorRefFromRgb(fill)));
}

}  // namespace

const CellTiles& Tiles() {
    return MutableTiles();
}

void RedrawCellTiles() {
    EditorState& editor = Editor();
    CellTiles& tiles = MutableTiles();
    const int side = std::max(editor.DeviceMag(), kMinEditMag) - 2;
    const ViewColors sys = CurrentViewColors();
    const uint32_t* table = editor.model ? editor.model->ColorTable : kStartColors;
    for (int i = 0; i < kColorCount; ++i) {
        const QRgb fill = RgbFromColorRef(table[i]);
        DrawTile(tiles.raised[i], side, fill, RaisedBevel(side), sys.highlight, sys.shadow);
        DrawTile(tiles.sunken[i], side, fill, SunkenBevel(side), sys.shadow, sys.highlight);
        if (editor.settings && editor.settings->ColorSymbols) {
            DrawTileSymbol(tiles.raised[i], i, fill);
            DrawTileSymbol(tiles.sunken[i], i, fill);
        }
    }
    const Settings* settings = editor.settings;
    DrawTile(tiles.blank, side, settings ? RgbFromColorRef(settings->EditClearColor) : sys.face, 0,
             0, 0);
    const QRgb markFill = settings ? RgbFromColorRef(settings->EditSpaceColor) : sys.highlight;
    DrawTile(tiles.mark, side, markFill, 0, 0, 0);
    DrawMarkCross(tiles.mark, side, markFill);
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
