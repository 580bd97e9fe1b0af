// How a crossed-off clue number looks.
#include "views/clue_marks_look.h"

#include <algorithm>

#include "views/raster_ops.h"
#include "views/view_colors.h"

namespace vanoria {
namespace {

// A grey this far from white towards the middle reads on white and on every colour (a dark
// palette takes it as far from black), and the share of it in a washed pixel.
constexpr int kWashFromBase = 0xFF - 0xC8;
constexpr int kWashParts = 5;
constexpr int kWashGreyParts = 3;
// The slash, as far from white (or black) again.
constexpr int kSlashFromBase = 0xFF - 0x60;
// Cells from this side up get a slash two pixels wide.
constexpr int kWideSlashSide = 16;

// The grey `distance` from the palette's lightest (or, when dark, darkest) end.
int GreyFromBase(int distance) {
    return IsDarkBase(CurrentViewColors()) ? distance : 0xFF - distance;
}

int Wash(int channel, int grey) {
    return (channel * (kWashParts - kWashGreyParts) + grey * kWashGreyParts) / kWashParts;
}

}  // namespace

void DimNumberBox(QImage& image, int left, int top, int right, int bottom) {
    const PixelBuffer pixels(image);
    left = std::max(left, 0), top = std::max(top, 0);
    right = std::min(right, pixels.width), bottom = std::min(bottom, pixels.height);
    const int grey = GreyFromBase(kWashFromBase);
    for (int y = top; y < bottom; ++y) {
        QRgb* row = pixels.Row(y);
        for (int x = left; x < right; ++x)
            row[x] = qRgb(Wash(qRed(row[x]), grey), Wash(qGreen(row[x]), grey),
                          Wash(qBlue(row[x]), grey));
    }
}

void SlashNumberBox(QImage& image, int left, int top, int right, int bottom) {
    const PixelBuffer pixels(image);
    const int side = std::min(right - left, bottom - top);
    const int width = side >= kWideSlashSide ? 2 : 1;
    const int grey = GreyFromBase(kSlashFromBase);
    const QRgb slash = qRgb(grey, grey, grey);
    // From the bottom-left corner up to the top-right one.
    for (int i = 0; i < side; ++i) {
        const int y = bottom - 1 - i;
        for (int w = 0; w < width; ++w) {
            const int x = left + i + w;
            if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height || x >= right) continue;
            pixels.Row(y)[x] = slash;
        }
    }
}

}  // namespace vanoria
