// The resampling that follows the scale dialog.
#include "imaging/scale_choice.h"

#include <algorithm>

#include "imaging/resample.h"
#include "model/puzzle_model.h"

namespace vanoria {

void ScaledToFit(int width, int height, int* fitWidth, int* fitHeight) {
    constexpr double kSide = kGridExtent;
    const double f = std::min(kSide / std::max(width, 1), kSide / std::max(height, 1));
    *fitWidth = std::clamp(int(width * f + 0.5), 1, kGridExtent);
    *fitHeight = std::clamp(int(height * f + 0.5), 1, kGridExtent);
}

int ResizeMode(int newWidth, int newHeight, int sourceWidth, int sourceHeight, bool smartZoom) {
    const bool bothShrink =
        double(newWidth) / sourceWidth < 1.0 && double(newHeight) / sourceHeight < 1.0;
    return bothShrink || smartZoom ? MagModeSmooth : MagModePlain;
}

Bmif* ResizeAfterDialog(Bmif* picture, int newWidth, int newHeight, int sourceWidth,
                        int sourceHeight, bool smartZoom) {
    if (sourceWidth < 1 || sourceHeight < 1) return nullptr;
    // The resampler only reads its source, so no private copy is needed for any mode.
    const int mode = ResizeMode(newWidth, newHeight, sourceWidth, sourceHeight, smartZoom);
    return RasConvOneDataMagSize(picture, newWidth, newHeight, mode, 0);
}

}  // namespace vanoria
