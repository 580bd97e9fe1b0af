// The two-pixel grid lines of the picture and the clue frames, every fifth one darker.
#pragma once

#include <QImage>

#include "views/view_colors.h"

namespace vanoria {

struct CellRange {
    int c0, c1;  // column boundaries c0..c1, both drawn
    int r0, r1;  // row boundaries r0..r1
};

// Lines for the boundaries of `range` at cell size m, shifted by the pixel offsets (ox, oy):
// horizontal lines first, then vertical ones. A boundary whose index is a multiple of 5 is drawn
// shadow then text, any other face then shadow; the second pixel lies right of or below the first.
void DrawGridLines(QImage& image, const CellRange& range, int m, int ox, int oy,
                   const ViewColors& colors);

}  // namespace vanoria
