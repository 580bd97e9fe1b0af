// The resampling that follows the scale dialog.
#include "imaging/scale_choice.h"

#include "imaging/resample.h"

namespace vanoria {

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
