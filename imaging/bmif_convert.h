// Changing the depth of a picture: 24 bits from any depth, 4 and 8 bits by colour reduction.
#pragma once

#include "imaging/bmif.h"

namespace vanoria {

// A picture of `bitsPerPixel` (4, 8 or 24), or `picture` itself when it already has that
// depth. 24 bits spells out every colour (an index beyond the colour table gives black); 4
// bits reduces to at most 16 colours; 8 bits from 4 (or 1) keeps every pixel value as its
// index, from a direct picture it reduces to at most 256 colours. Null for an unsound picture,
// another depth or lack of memory. The middle arguments are unused (0).
Bmif* RasConvOneDataBitPerPixel(Bmif* picture, int unused1, int unused2, int bitsPerPixel);

}  // namespace vanoria
