// How a crossed-off clue number looks.
#include "views/clue_marks_look.h"

#include <algorithm>

#include "views/raster_ops.h"

namespace vanoria {
namespace {

// A grey that reads on white and on every colour, and the share of it in a washed pixel.
constexpr int kWashGrey = 0xC8;
constexpr int kWashParts = 5;
constexpr int kWashGreyParts = 3;
constexpr QRgb kSlashGrey = 0xFF606060;
// Cells from this side up get a slash two pixels wide.
constexpr int kWideSlashSide = 16;

int Wash(int channel) {
    return (channel * (kWashParts - kWashGreyParts) + kWashGrey * kWashGreyParts) / kWashParts;
}

}  // namespace

void DimNumberBox(QImage& image, int left, int top, int right, int bottom) {
    const PixelBuffer pixels(image);
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, pixels.width), bottom = std::min(bottom, pixels.height);
    for (int y = top; y < bottom; ++y) {
        QRgb* row = pixels.Row(y);
        for (int x = left; x < right; ++x)
            row[x] = qRgb(Wash(qRed(row[x])), Wash(qGreen(row[x])), Wash(qBlue(row[x])));
    }
}

void SlashNumberBox(QImage& image, int left, int top, int right, int bottom) {
    const PixelBuffer pixels(image);
    const int side = std::min(right - left, bottom - top);
    const int width = side >= kWideSlashSide ? 2 : 1;
    // From the bottom-left corner up to the top-right one.
    for (int i = 0; i < side; ++i) {
        const int y = bottom - 1 - i;
        for (int w = 0; w < width; ++w) {
            const int x = left + i + w;
            if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height || x >= right) continue;
            pixels.Row(y)[x] = kSlashGrey;
        }
    }
}

}  // namespace vanoria
