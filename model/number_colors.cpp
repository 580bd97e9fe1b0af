// The colour of a clue number's text.
#include "model/number_colors.h"

#include <algorithm>

#include "model/color_vision.h"

namespace vanoria {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kBrightPart = 128;

// The light around the screen, added to both luminances.
constexpr double kSurroundLight = 0.05;
// Below this a number reads only with an effort: black on a dark grey, yellow on white.
constexpr double kReadableContrast = 2.0;

}  // namespace

uint32_t NumberTextColor(uint32_t c, bool coloredBox) {
    if (!coloredBox) return c;
    const uint32_t red = c & 0xFF, green = (c >> 8) & 0xFF, blue = (c >> 16) & 0xFF;
    if (green == 0 && (red == 0 || blue == 0)) return kWhite;
    if (red > kBrightPart || green > kBrightPart || blue > kBrightPart) return kBlack;
    return kWhite;
}

double ContrastRatio(uint32_t a, uint32_t b) {
    const double la = RelativeLuminance(a) + kSurroundLight;
    const double lb = RelativeLuminance(b) + kSurroundLight;
    return std::max(la, lb) / std::min(la, lb);
}

bool NumberNeedsOutline(uint32_t text, uint32_t background) {
    return ContrastRatio(text, background) < kReadableContrast;
}

}  // namespace vanoria
