// Reducing an imported picture to the colours its puzzle keeps: two by a threshold on
// brightness that the picture itself gives, more by the colour reduction.
#pragma once

#include <array>
#include <cstdint>

#include "imaging/loaded_image.h"

namespace vanoria {

constexpr int kLuminanceLevels = 256;
using LuminanceHistogram = std::array<uint32_t, kLuminanceLevels>;

// The brightness 0..255 of a colour (red + green * 256 + blue * 65536).
int Luminance(uint32_t color);
// The level that parts the histogram into a darker and a lighter class of the greatest
// variance between them (Otsu's method): levels up to it are the darker class. With a single
// level in use, that level when it lies in the dark half, else the one below it.
int OtsuThreshold(const LuminanceHistogram& histogram);
// An 8-bit picture of two colours: white (index 0, the blank) where the picture is lighter
// than its threshold, black (index 1, filled) where it is darker. Null for an unsound picture
// or lack of memory.
Bmif* TwoColorPicture(const Bmif* picture);
// Makes the current picture (24 bits) an 8-bit one of at most `colors` colours (2..16); 1 on
// success, the picture as it was on failure.
int ReduceToPuzzleColors(LoadedImage& image, int colors);

}  // namespace vanoria
