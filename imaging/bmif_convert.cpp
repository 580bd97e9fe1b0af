// Depth changes between indexed and direct pictures.
#include "imaging/bmif_convert.h"

#include <algorithm>

#include "imaging/quantize.h"

namespace vanoria {
namespace {

// Builds a new picture at another depth. RasConvOneDataBitPerPixel chooses the route from the
// present and wanted depths: 24 bits spells out colours, 8 bits from a lower depth copies indices,
// and the rest goes to colour reduction. An equal depth hands back the argument itself, so a
// caller compares the two pointers before freeing either.
Bmif* ToDirect(const Bmif* picture) {
    const int w = BmifWidth(picture), h = BmifHeight(picture);
    Bmif* out = RasCreateClearBMIFStruct(1, 24, w, h);
    if (!out) return nullptr;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = BmifRow(out, y);
        for (int x = 0; x < w; ++x) {
            const uint32_t c = BmifPixelColor(picture, x, y);
            // BmifPixelColor has red in its low byte while a row stores blue first: pure red,
            // 0x0000FF, is written as 0, 0, 255.
            row[3 * x] = uint8_t(c >> 16);
            row[3 * x + 1] = uint8_t(c >> 8);
            row[3 * x + 2] = uint8_t(c);
        }
    }
    return out;
}

// The same indices one byte each; the colour table comes along whole.
Bmif* WidenIndices(const Bmif* picture) {
    const int w = BmifWidth(picture), h = BmifHeight(picture);
    const int entries = RasGetColorCntFromBMIF(picture);
    Bmif* out = RasCreateSameParamBMIF(entries ? BmifEntry(picture, 0) : nullptr, entries, w, h, 8);
    if (!out) return nullptr;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = BmifRow(out, y);
        for (int x = 0; x < w; ++x) row[x] = uint8_t(BmifPixelValue(picture, x, y));
    }
    return out;
}

}  // namespace

Bmif* RasConvOneDataBitPerPixel(Bmif* picture, int, int, int bitsPerPixel) {
    const int bits = BmifBitsPerPixel(picture);
    if (!bits) return nullptr;
    if (bits == bitsPerPixel) return picture;
    switch (bitsPerPixel) {
        case 24:
            return ToDirect(picture);
        case 4:
            return ReduceColors(picture, kReducedColors4);
        case 8:
            // Depths 1 and 4 already fit a byte index.
            return bits < 8 ? WidenIndices(picture) : ReduceColors(picture, kReducedColors8);
        default:
            return nullptr;
    }
}

}  // namespace vanoria
