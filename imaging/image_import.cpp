// The import of a loaded picture into the puzzle model.
#include "imaging/image_import.h"

#include <algorithm>
#include <utility>

#include "imaging/few_colors.h"
#include "imaging/resample.h"
#include "imaging/scale_choice.h"
#include "model/clues.h"

namespace vanoria {
namespace {

constexpr int kIndexedBits = 8;
constexpr int kDirectBits = 24;
constexpr uint32_t kCellColorMask = 15;

int Fail(ImageFault* fault, ImageFault why) {
    if (fault) *fault = why;
    return 0;
}

bool FitsPuzzle(const Bmif* picture) {
    return BmifWidth(picture) <= kPictureSideLimit && BmifHeight(picture) <= kPictureSideLimit;
}

void CopyColorTable(Model& model, const Bmif* picture) {
    // The smaller count bounds both tables; model entries beyond it keep their values.
    const int entries = std::min(RasGetColorCntFromBMIF(picture), kColorCount);
    for (int i = 0; i < entries; ++i) model.ColorTable[i] = EntryColor(BmifEntry(picture, i));
}

void CopyPixels(Model& model, const Bmif* picture, int w, int h) {
    for (int r = 0; r < h; ++r) {
        const uint8_t* row = BmifRow(picture, r);
        for (int c = 0; c < w; ++c) {
            DrawCell& cell = model.Cell(c, r);
            cell.shown = cell.picture = row[c] & kCellColorMask;
        }
    }
}

}  // namespace

SizePair FittedSize(int width, int height) {
    if (width <= kPictureSideLimit && height <= kPictureSideLimit)
        return {int16_t(width), int16_t(height)};
    // Too large a picture shrinks just as the scale dialog's fit does.
    int w = 0, h = 0;
    ScaledToFit(width, height, &w, &h);
    return {int16_t(w), int16_t(h)};
}

int FitPictureTo320(LoadedImage& image) {
    if (!BmifIsSound(image.bmif)) return 0;
    if (FitsPuzzle(image.bmif)) return 1;
    const SizePair size = FittedSize(BmifWidth(image.bmif), BmifHeight(image.bmif));
    Bmif* fitted = RasConvOneDataMagSize(image.bmif, size.x, size.y, MagModeFit, 0);
    if (!fitted) return 0;
    ReplaceLoadedPicture(&image, fitted);
    return 1;
}

void MoveTransparentToZero(Bmif* picture, ImportHost& host) {
    // The loops below treat each byte of a row as one index, which holds only at this depth.
    if (BmifBitsPerPixel(picture) != kIndexedBits) return;
    // 0 means nothing to move: no colour was picked, no entry matches it, or it is already first.
    // Among equal entries the lowest index wins.
    int t = 0;
    uint32_t picked = 0;
    if (host.ChooseTransparentColor(picture, &picked)) {
        const int entries = RasGetColorCntFromBMIF(picture);
        for (int i = 0; i < entries; ++i)
            if (EntryColor(BmifEntry(picture, i)) == picked) {
                t = i;
                break;
            }
    }
    if (t == 0) return;
    const int w = BmifWidth(picture), h = BmifHeight(picture);
    for (int r = 0; r < h; ++r) {
        uint8_t* row = BmifRow(picture, r);
        for (int c = 0; c < w; ++c) {
            if (row[c] == 0)
                row[c] = uint8_t(t);
            else if (row[c] == t)
                row[c] = 0;
        }
    }
    // Swapping the entries along with the indices keeps every pixel's colour: with t = 5, indices
    // 0 5 3 become 5 0 3 and entries 0 and 5 change places.
    std::swap_ranges(BmifEntry(picture, 0), BmifEntry(picture, 0) + kBmifEntryBytes,
                     BmifEntry(picture, t));
}

int ImportLoadedImage(Model& model, LoadedImage& image, ImportHost& host, ImageFault* fault) {
    if (!model.DrawGrid || !BmifIsSound(image.bmif)) return Fail(fault, ImageFault::kDamaged);
    if (!RasConvDataBitPerPixel(&image, kDirectBits) || !FitPictureTo320(image))
        return Fail(fault, ImageFault::kNoMemory);
    host.RunScaleDialog(&image.bmif);
    if (!FitsPuzzle(image.bmif) && !FitPictureTo320(image))
        return Fail(fault, ImageFault::kNoMemory);
    if (!ReduceToPuzzleColors(image, host.ColorCount())) return Fail(fault, ImageFault::kNoMemory);
    MoveTransparentToZero(image.bmif, host);

    const int w = std::min(BmifWidth(image.bmif), kPictureSideLimit);
    const int h = std::min(BmifHeight(image.bmif), kPictureSideLimit);
    if (!ModelResize(model, kImportNumberFrame, kImportNumberFrame, w, h, 1, 0))
        return Fail(fault, ImageFault::kNoMemory);
    // From here on the import always completes.
    host.RepaintWholeViewBackground();
    ClearCells(model, ClearVariant::ClearAll);
    ClearShownFixed(model);
    model.problemComment[0] = 0;
    model.answerComment[0] = 0;
    CopyColorTable(model, image.bmif);
    CopyPixels(model, image.bmif, w, h);
    DeriveClues(model, 1);
    model.elapsedSeconds = 0;
    if (fault) *fault = ImageFault::kNone;
    return 1;
}

}  // namespace vanoria
