// The two-pixel grid lines of the picture and the clue frames.
#include "views/grid_lines.h"

#include "views/raster_ops.h"

namespace vanoria {
namespace {

constexpr int kDarkLineEvery = 5;

struct LinePair {
    QRgb first, second;
};

LinePair ColorsFor(int index, const ViewColors& colors) {
    if (index % kDarkLineEvery == 0) return {colors.shadow, colors.text};
    return {colors.face, colors.shadow};
}

}  // namespace

void DrawGridLines(QImage& image, const CellRange& range, int m, int ox, int oy,
                   const ViewColors& colors) {
    const int left = range.c0 * m - ox;
    const int right = range.c1 * m - ox + 2;
    const int top = range.r0 * m - oy;
    const int bottom = range.r1 * m - oy + 2;
    for (int i = range.r0; i <= range.r1; ++i) {
        const int y = i * m - oy;
        const LinePair pair = ColorsFor(i, colors);
        FillBox(image, pair.first, left, y, right, y + 1);
        FillBox(image, pair.second, left, y + 1, right, y + 2);
    }
    for (int j = range.c0; j <= range.c1; ++j) {
        const int x = j * m - ox;
        const LinePair pair = ColorsFor(j, colors);
        FillBox(image, pair.first, x, top, x + 1, bottom);
        FillBox(image, pair.second, x + 1, top, x + 2, bottom);
    }
}

}  // namespace vanoria
