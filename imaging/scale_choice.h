// The resampling that follows the scale dialog.
#pragma once

#include "imaging/bmif.h"

namespace vanoria {

// The largest size within 320 x 320 of the proportions of width x height, each side at least 1.
void ScaledToFit(int width, int height, int* fitWidth, int* fitHeight);

// The mode for a change from the source size to the new one: the smooth filter when both sides
// shrink or smart zoom is on, else plain replication.
int ResizeMode(int newWidth, int newHeight, int sourceWidth, int sourceHeight, bool smartZoom);
// The picture resampled to newWidth x newHeight in that mode (the picture itself when the size
// is its own), or null on failure; the picture is never changed.
Bmif* ResizeAfterDialog(Bmif* picture, int newWidth, int newHeight, int sourceWidth,
                        int sourceHeight, bool smartZoom);

}  // namespace vanoria
