// The colour of a clue number's text, shared by the clue views and the printed sheets.
#pragma once

#include <cstdint>

namespace vanoria {

// Text colour of a number of colour c (red in the low byte). On a coloured box the text is
// white when green is 0 and red or blue is 0, else black when any part exceeds 128, else white;
// on a white box the number takes its own colour.
uint32_t NumberTextColor(uint32_t c, bool coloredBox);

// How far apart two colours (red in the low byte) are to the eye: the ratio of their relative
// luminances, each raised by a little for the light around the screen; 1 for the same colour,
// 21 for black and white.
double ContrastRatio(uint32_t a, uint32_t b);

// A number in its own colour on `background` (a box of the system's palette, not one of the
// puzzle's colours) that stands out too little: it gets an outline in NumberTextColor(text,
// true), black or white, whichever the number's colour is not.
bool NumberNeedsOutline(uint32_t text, uint32_t background);

}  // namespace vanoria
