// Flat fills, bevels, XOR boxes and block moves straight on an RGB32 image (no painter needed).
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>

namespace vanoria {

// Colours of the model and the settings have red in the low byte.
constexpr QRgb RgbFromColorRef(uint32_t c) {
    return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr uint32_t ColorRefFromRgb(QRgb rgb) {
    return ((rgb >> 16) & 0xFFu) | (rgb & 0xFF00u) | ((rgb & 0xFFu) << 16);
}

// Direct access to the pixels of an RGB32 image, taken once for a run of drawing calls (each
// QImage::scanLine call checks for sharing, which costs more than copying a tile row).
struct PixelBuffer {
    QRgb* bits = nullptr;
    qsizetype stride = 0;  // pixels per row
    int width = 0;
    int height = 0;

    explicit PixelBuffer(QImage& image)
        : bits(reinterpret_cast<QRgb*>(image.bits())),
          stride(image.bytesPerLine() / qsizetype(sizeof(QRgb))),
          width(image.width()),
          height(image.height()) {}
    QRgb* Row(int y) const { return bits + stride * y; }
};

void FillBox(const PixelBuffer& pixels, QRgb color, int left, int top, int right, int bottom);
void CopyTile(const PixelBuffer& pixels, const QImage& tile, int x, int y);

// The rectangle (left, top) .. (right, bottom), right and bottom excluded, clipped to the image.
void FillBox(QImage& image, QRgb color, int left, int top, int right, int bottom);
// Toggles the same rectangle with `color` (drawing it twice restores the pixels).
void XorBox(QImage& image, QRgb color, int left, int top, int right, int bottom);
// n one-pixel frames inside (left, top, width, height): top and left edges in topLeft, bottom
// and right edges in bottomRight.
void DrawBevel(QImage& image, int left, int top, int width, int height, int n, QRgb topLeft,
               QRgb bottomRight);
// Copies the whole of `tile` with its top-left corner at (x, y), clipped to the image.
void CopyTile(QImage& image, const QImage& tile, int x, int y);
// Moves the block (sx, sy, width, height) to (dx, dy) inside the image; overlap is allowed.
void MoveBlock(QImage& image, int sx, int sy, int width, int height, int dx, int dy);

}  // namespace vanoria
