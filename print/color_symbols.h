// A small shape per palette colour, drawn over cells and clue boxes so that colours can be told
// apart without seeing them: the same shapes on screen and on paper.
#pragma once

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QTransform>
#include <cstdint>

class QPainter;

namespace vanoria {

// Below this side in pixels the shapes run together; nothing is drawn.
constexpr int kSmallestColorSymbol = 7;

// True when colour `color` (0 is the background, which has no symbol) has a symbol to draw.
bool HasColorSymbol(int color);
// Black on light colours, white on dark ones: whichever contrasts more with `fill` (red in the
// low byte).
QColor SymbolInk(uint32_t fill);
// Where the symbol goes in a painted cell: a little over half of it, in the middle, so that the
// colour stays in sight around it.
QRectF CellSymbolBox(const QRectF& cell);
// Where it goes in a clue box: the lower right corner, two fifths of the box.
QRectF ClueSymbolBox(const QRectF& box);
// Maps a clue box onto its upper left part, where the number goes beside the symbol: the
// number is drawn as ever, only smaller.
QTransform NumberBesideSymbol(const QRectF& box);
// The symbol's box in whole pixels, for the screen's pixel images.
QRect PixelBox(const QRectF& box);

// Draws colour `color`'s shape filling `box` (a square) in `ink`; boxes smaller than
// kSmallestColorSymbol and the background draw nothing.
void DrawColorSymbol(QPainter& painter, const QRectF& box, int color, const QColor& ink);

}  // namespace vanoria
