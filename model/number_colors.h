// The colour of a clue number's text, shared by the clue views and the printed sheets.
#pragma once

#include <cstdint>

namespace vanoria {

// Text colour of a number of colour c (red in the low byte). On a coloured box the text is
// white when green is 0 and red or blue is 0, else black when any part exceeds 128, else white;
// on a white box the number takes its own colour.
uint32_t NumberTextColor(uint32_t c, bool coloredBox);

}  // namespace vanoria
