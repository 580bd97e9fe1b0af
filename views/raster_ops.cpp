// Flat fills, bevels, XOR boxes and block moves straight on an RGB32 image.
#include "views/raster_ops.h"

#include <algorithm>
#include <cstring>

namespace vanoria {
namespace {

// Draws directly into the pixels of 32-bit images, one row at a time. Boxes are first cut down to
// the image with Clip, which yields a half-open Span, and nothing is drawn if that is Empty, so
// boxes partly or wholly outside are allowed. The copying operations also shift their source by
// whatever was cut from the destination's left and top.
struct Span {
    int left, top, right, bottom;
    bool Empty() const { return left >= right || top >= bottom; }
};

// A box wholly outside comes back inverted, not zeroed: 120 to 130 in a width of 100 becomes 120
// to 100, so test Empty before using it.
Span Clip(int width, int height, int left, int top, int right, int bottom) {
    return {std::max(left, 0), std::max(top, 0), std::min(right, width), std::min(bottom, height)};
}

Span Clip(const QImage& image, int left, int top, int right, int bottom) {
    return Clip(image.width(), image.height(), left, top, right, bottom);
}

}  // namespace

void FillBox(const PixelBuffer& pixels, QRgb color, int left, int top, int right, int bottom) {
    const Span s = Clip(pixels.width, pixels.height, left, top, right, bottom);
    if (s.Empty()) return;
    for (int y = s.top; y < s.bottom; ++y) {
        QRgb* row = pixels.Row(y);
        std::fill(row + s.left, row + s.right, color);
    }
}

void FillBox(QImage& image, QRgb color, int left, int top, int right, int bottom) {
    FillBox(PixelBuffer(image), color, left, top, right, bottom);
}

void XorBox(QImage& image, QRgb color, int left, int top, int right, int bottom) {
    const Span s = Clip(image, left, top, right, bottom);
    if (s.Empty()) return;
    const QRgb bits = color & 0x00FFFFFFu;  // the alpha byte of RGB32 stays 0xFF
    const PixelBuffer pixels(image);
    for (int y = s.top; y < s.bottom; ++y) {
        QRgb* row = pixels.Row(y);
        // White 0xFFFFFFFF with red becomes 0xFF00FFFF, and a second pass restores it.
        for (int x = s.left; x < s.right; ++x) row[x] ^= bits;
    }
}

void DrawBevel(QImage& image, int left, int top, int width, int height, int n, QRgb topLeft,
               QRgb bottomRight) {
    for (int i = 0; i < n; ++i) {
        // Up the left edge from the bottom, then along the top; the far end is not drawn.
        FillBox(image, topLeft, left + i, top + i, left + i + 1, top + height - i - 1);
        FillBox(image, topLeft, left + i, top + i, left + width - i, top + i + 1);
    }
    for (int i = 0; i < n; ++i) {
        const int x = left + width - 1 - i;
        const int y = top + height - 1 - i;
        // The bottom-left corner of each ring takes bottomRight, while the top-right keeps topLeft
        // because the right edge starts one pixel lower.
        FillBox(image, bottomRight, left + i, y, x + 1, y + 1);
        FillBox(image, bottomRight, x, top + i + 1, x + 1, y + 1);
    }
}

void CopyTile(const PixelBuffer& pixels, const QImage& tile, int x, int y) {
    const Span s = Clip(pixels.width, pixels.height, x, y, x + tile.width(), y + tile.height());
    if (s.Empty()) return;
    const size_t bytes = size_t(s.right - s.left) * sizeof(QRgb);
    const auto* tileBits = reinterpret_cast<const QRgb*>(tile.constBits());
    const qsizetype tileStride = tile.bytesPerLine() / qsizetype(sizeof(QRgb));
    // Skips the clipped part of the tile: x = -4 starts at its column 4. Rows are read as QRgb, so
    // the tile must be 32-bit.
    const QRgb* src = tileBits + tileStride * (s.top - y) + (s.left - x);
    for (int row = s.top; row < s.bottom; ++row, src += tileStride)
        std::memcpy(pixels.Row(row) + s.left, src, bytes);
}

void CopyTile(QImage& image, const QImage& tile, int x, int y) {
    CopyTile(PixelBuffer(image), tile, x, y);
}

void MoveBlock(QImage& image, int sx, int sy, int width, int height, int dx, int dy) {
    // Clip the source, then the destination, keeping the two in step.
    Span src = Clip(image, sx, sy, sx + width, sy + height);
    Span dst = Clip(image, dx + (src.left - sx), dy + (src.top - sy), dx + (src.right - sx),
                    dy + (src.bottom - sy));
    if (src.Empty() || dst.Empty()) return;
    // Moves the source on by what the destination lost: dx = -3 with sx = 0 gives dst.left 0, so
    // src.left becomes 3.
    src.left += dst.left - (dx + (src.left - sx));
    src.top += dst.top - (dy + (src.top - sy));
    // The size comes from dst because it was cut by both clips; src's right and bottom are not
    // updated.
    const int w = dst.right - dst.left;
    const int h = dst.bottom - dst.top;
    const size_t bytes = size_t(w) * sizeof(QRgb);
    // Walk rows away from the overlap so that no source row is overwritten before it is read.
    const bool downwards = dst.top > src.top;
    const PixelBuffer pixels(image);
    for (int k = 0; k < h; ++k) {
        const int r = downwards ? h - 1 - k : k;
        // Needs memmove, since source and destination can overlap within a row on a sideways
        // shift.
        std::memmove(pixels.Row(dst.top + r) + dst.left, pixels.Row(src.top + r) + src.left, bytes);
    }
}

}  // namespace vanoria
