// Two colours: a threshold on brightness alone, so that a photo becomes a black and white
// picture of its shapes, whatever its hues.
#include "imaging/few_colors.h"

#include <algorithm>

#include "imaging/bmif_convert.h"
#include "imaging/import_choices.h"
#include "imaging/quantize.h"

namespace vanoria {
namespace {

constexpr int kIndexedBits = 8;
constexpr int kReducedBits = 4;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr int kDarkHalf = kLuminanceLevels / 2;

LuminanceHistogram HistogramOf(const Bmif* picture) {
    LuminanceHistogram histogram{};
    for (int y = 0; y < BmifHeight(picture); ++y)
        for (int x = 0; x < BmifWidth(picture); ++x)
            ++histogram[Luminance(BmifPixelColor(picture, x, y))];
    return histogram;
}

}  // namespace

int Luminance(uint32_t color) {
    const int r = color & 0xFF, g = color >> 8 & 0xFF, b = color >> 16 & 0xFF;
    return (299 * r + 587 * g + 114 * b + 500) / 1000;
}

int OtsuThreshold(const LuminanceHistogram& histogram) {
    double total = 0, sum = 0;
    for (int level = 0; level < kLuminanceLevels; ++level) {
        total += histogram[level];
        sum += double(level) * histogram[level];
    }
    double darkCount = 0, darkSum = 0, best = -1;
    int threshold = -1;
    for (int level = 0; level < kLuminanceLevels - 1; ++level) {
        darkCount += histogram[level];
        darkSum += double(level) * histogram[level];
        const double lightCount = total - darkCount;
        if (darkCount == 0 || lightCount == 0) continue;
        const double difference = darkSum / darkCount - (sum - darkSum) / lightCount;
        const double between = darkCount * lightCount * difference * difference;
        if (between > best) {
            best = between;
            threshold = level;
        }
    }
    if (threshold >= 0) return threshold;
    // One level only: a dark picture is all filled, a light one all blank.
    const int only =
        int(std::find_if(histogram.begin(), histogram.end(), [](uint32_t n) { return n > 0; }) -
            histogram.begin());
    return only < kDarkHalf ? only : only - 1;
}

Bmif* TwoColorPicture(const Bmif* picture) {
    if (!BmifIsSound(picture)) return nullptr;
    const int threshold = OtsuThreshold(HistogramOf(picture));
    uint8_t table[2 * kBmifEntryBytes] = {};
    SetEntryColor(table, kWhite);
    SetEntryColor(table + kBmifEntryBytes, kBlack);
    const int w = BmifWidth(picture), h = BmifHeight(picture);
    Bmif* out = RasCreateSameParamBMIF(table, 2, w, h, kIndexedBits);
    if (!out) return nullptr;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = BmifRow(out, y);
        for (int x = 0; x < w; ++x)
            row[x] = Luminance(BmifPixelColor(picture, x, y)) <= threshold ? 1 : 0;
    }
    return out;
}

int ReduceToPuzzleColors(LoadedImage& image, int colors) {
    colors = std::clamp(colors, kImportMinColors, kImportMaxColors);
    if (colors == kImportMaxColors)
        return RasConvDataBitPerPixel(&image, kReducedBits) &&
               RasConvDataBitPerPixel(&image, kIndexedBits);
    Bmif* reduced = colors == 2 ? TwoColorPicture(image.bmif) : ReduceColors(image.bmif, colors);
    if (!reduced) return 0;
    ReplaceLoadedPicture(&image, reduced);
    return RasConvDataBitPerPixel(&image, kIndexedBits);
}

}  // namespace vanoria
