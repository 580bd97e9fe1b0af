// Turning a loaded picture into the puzzle: fitting, the scale and background choices, the
// reduction to 16 colours or fewer, and the copy into the cells with derived clues.
#pragma once

#include <cstdint>

#include "imaging/image_fault.h"
#include "imaging/import_choices.h"
#include "imaging/loaded_image.h"
#include "model/puzzle_model.h"

namespace vanoria {

// The largest side of a puzzle picture.
constexpr int kPictureSideLimit = kGridExtent;
// The clue frames an imported puzzle starts with.
constexpr int kImportNumberFrame = 10;

// What the import asks of its user: the desktop shows dialogs, the tool answers from options.
struct ImportHost {
    virtual ~ImportHost() = default;
    // The scale dialog on the current 24-bit picture; it may replace *picture by a resampled
    // one (releasing the old). 1, also when nothing changed; 0 when there is no picture.
    virtual int RunScaleDialog(Bmif** picture) { return picture && *picture ? 1 : 0; }
    // 1 and the colour (red + green * 256 + blue * 65536) when the user picked one from the
    // reduced picture.
    virtual int ChooseTransparentColor(const Bmif* picture, uint32_t* color) {
        return (void)picture, (void)color, 0;
    }
    // The whole-picture view repaints its background before the cells change.
    virtual void RepaintWholeViewBackground() {}
    // The colours the puzzle keeps, the blank counted (2..16), asked after the scale dialog.
    virtual int ColorCount() { return kImportMaxColors; }
};

// Shrinks a picture with a side above 320 so that it fits, keeping its proportions; 1 on
// success (also when nothing had to change).
int FitPictureTo320(LoadedImage& image);
// The size FitPictureTo320 gives a picture of width x height.
SizePair FittedSize(int width, int height);
// On an 8-bit reduced picture: the index of the picked colour trades places with index 0, in
// the pixels and in the colour table, so that it becomes the blank.
void MoveTransparentToZero(Bmif* picture, ImportHost& host);
// Every step after the load. 1 when the model now holds the picture and its clues; 0 with the
// reason in `fault` when it does not, the model then as it was (unless a failed resize showed
// its memory message).
int ImportLoadedImage(Model& model, LoadedImage& image, ImportHost& host, ImageFault* fault);

}  // namespace vanoria
