// The whole-picture view's cell tiles and the painters that draw its frame and cells.
#pragma once

#include <QImage>

#include "model/puzzle_model.h"

namespace vanoria {

constexpr int kMinViewMag = 1;
constexpr int kMaxViewMag = 50;

// Every tile of this view is a flat square without a bevel, so a tile is its one colour.
struct WholeViewTiles {
    QRgb color[kColorCount] = {};
    QRgb blank = 0;      // undecided cells: the button face
    QRgb mark = 0;       // cells marked blank: MainSpaceColor
    int side = 0;        // ViewMag (kept inside 1..50) in device pixels at `ratio`
    double ratio = 1.0;  // device pixels per logical pixel of the view's screen
};

const WholeViewTiles& TheWholeViewTiles();
// Draws every tile again from Editor()'s colour table and settings.
void RedrawWholeViewTiles();
// The view's screen has this pixel ratio: the tiles take its device cell size.
void SetWholeViewRatio(double ratio);
void ReleaseWholeViewTiles();

// The button face over the whole image, a raised frame around it and another 5 pixels inside.
void PaintWholeViewFrame(QImage& image);
// The painters work in the image's (device) pixels, which they fill whole.
// One cell at (7 + x·v, 7 + y·v); a cell that would cross the inner frame is left out.
void PaintWholeViewCell(QImage& image, int x, int y);
void PaintWholeViewCells(QImage& image);
// Where a cell lies in the view's pixels (empty for a cell left out).
QRect WholeViewCellRect(const QImage& image, int x, int y);

}  // namespace vanoria
