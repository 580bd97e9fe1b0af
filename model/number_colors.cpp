// The colour of a clue number's text.
#include "model/number_colors.h"

#include <algorithm>
#include <cmath>

namespace vanoria {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kBrightPart = 128;

// sRGB: a part up to this (out of 1) is linear, above it a power curve.
constexpr double kLinearLimit = 0.04045;
constexpr double kLinearSlope = 12.92;
constexpr double kCurveOffset = 0.055;
constexpr double kCurvePower = 2.4;
constexpr double kRedWeight = 0.2126, kGreenWeight = 0.7152, kBlueWeight = 0.0722;
constexpr double kSurroundLight = 0.05;
// Below this a number reads only with an effort: black on a dark grey, yellow on white.
constexpr double kReadableContrast = 2.0;

double Linear(uint32_t part) {
    const double v = double(part & 0xFF) / 255.0;
    return v <= kLinearLimit ? v / kLinearSlope
                             : std::pow((v + kCurveOffset) / (1.0 + kCurveOffset), kCurvePower);
}

double Luminance(uint32_t c) {
    return kRedWeight * Linear(c) + kGreenWeight * Linear(c >> 8) + kBlueWeight * Linear(c >> 16);
}

}  // namespace

uint32_t NumberTextColor(uint32_t c, bool coloredBox) {
    if (!coloredBox) return c;
    const uint32_t red = c & 0xFF, green = (c >> 8) & 0xFF, blue = (c >> 16) & 0xFF;
    if (green == 0 && (red == 0 || blue == 0)) return kWhite;
    if (red > kBrightPart || green > kBrightPart || blue > kBrightPart) return kBlack;
    return kWhite;
}

double ContrastRatio(uint32_t a, uint32_t b) {
    const double la = Luminance(a) + kSurroundLight, lb = Luminance(b) + kSurroundLight;
    return std::max(la, lb) / std::min(la, lb);
}

bool NumberNeedsOutline(uint32_t text, uint32_t background) {
    return ContrastRatio(text, background) < kReadableContrast;
}

}  // namespace vanoria
