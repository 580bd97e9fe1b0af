// Resampling a picture to a new size with the program's three mode codes.
#pragma once

#include "imaging/bmif.h"

namespace vanoria {

// Replicates source pixels exactly, whatever the depth: nothing is blended, so a colour read
// from the result is one of the source's.
constexpr int MagModePlain = 0;
// Averages areas when shrinking, interpolates linearly when enlarging.
constexpr int MagModeFit = 2;
// Averages areas when shrinking, interpolates with a cubic when enlarging: smoother, slower.
constexpr int MagModeSmooth = 6;

// A new picture of exactly width x height, or `picture` itself when it already has that size;
// null for an unsound picture, a size outside 1..kBmifMaxSide, an unknown mode or lack of
// memory. The blending modes give 24 bits per pixel; the plain mode keeps the depth and the
// colour table. The last argument is unused (0).
Bmif* RasConvOneDataMagSize(Bmif* picture, int width, int height, int mode, int unused);

// A picture and its mask (may be null) resampled together to width x height in the plain or
// the fit mode; 1 with the results (each possibly the given picture itself) in `outPicture`
// and `outMask` (null without a mask), 0 with nothing made on failure.
int RasConvOneDataMagSizeWithAlpha(Bmif** outPicture, Bmif** outMask, Bmif* picture, Bmif* mask,
                                   int width, int height, int mode, int unused);

}  // namespace vanoria
