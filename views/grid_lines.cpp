// The two-pixel grid lines of the picture and the clue frames.
#include "views/grid_lines.h"

#include "views/raster_ops.h"

#include <algorithm>

namespace vanoria {
namespace {

// Draws cell boundaries as two-pixel lines straight into the image. DrawGridLines turns boundary
// indices into pixel positions and ColorsFor picks the two colours by index; the vertical pass
// runs second, so its colours win where lines cross.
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
    // The + 2 takes in both pixels of the last boundary: with c1 = 10, m = 12 and ox = 0 it fills
    // x = 120 and 121, and right is 122.
    const int right = range.c1 * m - ox + 2;
    const int top = range.r0 * m - oy;
    const int bottom = range.r1 * m - oy + 2;
    for (int i = range.r0; i <= range.r1; ++i) {
        const int y = i * m - oy;
        const LinePair pair = ColorsFor(i, colors);
        FillBox(image, pair.first, left, y, right, y + 1);
        FillBox(image, pair.second, left, y + 1, right, y + 2);
    }
    // Vertical lines row by row: two pixels per boundary, written in memory order.
    const PixelBuffer pixels(image);
    const int yFrom = std::max(top, 0), yTo = std::min(bottom, pixels.height);
    for (int y = yFrom; y < yTo; ++y) {
        QRgb* row = pixels.Row(y);
        for (int j = range.c0; j <= range.c1; ++j) {
            const int x = j * m - ox;
            const LinePair pair = ColorsFor(j, colors);
            // Each pixel is tested by itself, since a boundary at x = -1 still shows its second
            // pixel in column 0.
            if (x >= 0 && x < pixels.width) row[x] = pair.first;
            if (x + 1 >= 0 && x + 1 < pixels.width) row[x + 1] = pair.second;
        }
    }
}

}  // namespace vanoria
