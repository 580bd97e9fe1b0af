// The colour of a clue number's text.
#include "model/number_colors.h"

namespace vanoria {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kBrightPart = 128;

}  // namespace

uint32_t NumberTextColor(uint32_t c, bool coloredBox) {
    if (!coloredBox) return c;
    const uint32_t red = c & 0xFF, green = (c >> 8) & 0xFF, blue = (c >> 16) & 0xFF;
    if (green == 0 && (red == 0 || blue == 0)) return kWhite;
    if (red > kBrightPart || green > kBrightPart || blue > kBrightPart) return kBlack;
    return kWhite;
}

}  // namespace vanoria
