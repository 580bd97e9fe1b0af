// Colour words and hex colour texts as the text formats write them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vanoria {

// A colour as the model stores it: red in the low byte, then green, then blue.
constexpr uint32_t MakeColorRef(uint8_t red, uint8_t green, uint8_t blue) {
    return uint32_t(red) | uint32_t(green) << 8 | uint32_t(blue) << 16;
}

constexpr uint32_t kWhiteColor = 0xFFFFFF;

// 1 with `color` set when `word` is a colour word of the X11 list (any letter case).
int ColorFromWord(std::string_view word, uint32_t& color);
// 1 for exactly six hex digits, with or without a leading '#'.
int ColorFromHex(std::string_view text, uint32_t& color);
// "RRGGBB" in upper case.
std::string HexFromColor(uint32_t color);

}  // namespace vanoria
