// Reducing a picture to a few colours, the most frequent colour first.
#pragma once

#include "imaging/bmif.h"

namespace vanoria {

constexpr int kReducedColors4 = 16;
constexpr int kReducedColors8 = 256;

// A new indexed picture of at most `maxColors` colours (2..256): 4 bits per pixel up to 16
// colours, else 8. A picture with no more distinct colours keeps them exactly; a richer one is
// reduced without dithering. The colour table holds only colours in use, ordered by the number
// of pixels that show them (ties: the colour met first, rows from the top). Null for an
// unsound picture, a bad count or lack of memory.
Bmif* ReduceColors(const Bmif* picture, int maxColors);

}  // namespace vanoria
