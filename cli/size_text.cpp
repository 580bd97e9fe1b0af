// Whole decimal sides only: "30x", "x30", "+30x30" and "30x30x2" are all refused.
#include "cli/size_text.h"

#include <charconv>
#include <string_view>

namespace vanoria::cli {
namespace {

bool ParseSide(std::string_view text, int maxSide, int& side) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side >= 1 && side <= maxSide;
}

}  // namespace

bool ParseCellSize(const std::string& text, int maxSide, int& width, int& height) {
    const std::size_t x = text.find_first_of("xX");
    return x != std::string::npos &&
           ParseSide(std::string_view(text).substr(0, x), maxSide, width) &&
           ParseSide(std::string_view(text).substr(x + 1), maxSide, height);
}

}  // namespace vanoria::cli
